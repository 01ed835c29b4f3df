#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (core, GUI offscreen, end to end under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
