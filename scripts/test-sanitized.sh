#!/usr/bin/env bash
# Builds the core and Qt tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan and runs them; the core tests replay the fuzzers' kept inputs, so the corpora
# run under the sanitizers too. End-to-end, Wayland-desktop and package tests run only in the
# normal build (the Wayland client library's own allocations would count as leaks).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_WERROR=ON \
  -DVARNEL_SANITIZE=ON -DVARNEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan
# Leaks count as failures too.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E '^(e2e_|wayland_|package_)'
