#!/usr/bin/env bash
# Checks that every C++ file of the checkout is laid out as .clang-format says; prints the
# places that are not and fails. `scripts/check-format.sh --fix` lays them out instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git checkout, nothing to check"; exit 0
fi
# The test data are fixtures, kept byte for byte as the tests need them.
mapfile -t files < <(git ls-files '*.cpp' '*.h' ':!:tests/data/*')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
else
  clang-format --dry-run --Werror "${files[@]}"
fi
