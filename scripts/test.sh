#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds and runs every test (core, GUI
# offscreen, end to end under Xvfb), then the core and GUI tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-format.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/test-sanitized.sh
