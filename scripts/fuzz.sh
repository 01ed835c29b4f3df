#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (AddressSanitizer and UndefinedBehaviorSanitizer
# over the whole core) into build-fuzz and runs one target for the given number of seconds.
#
#   scripts/fuzz.sh TARGET SECONDS      e.g. scripts/fuzz.sh aco 600 (source fuzz/aco_fuzz.cpp)
#
# The kept corpus of a target is fuzz/corpus/TARGET_fuzz/: named seeds, the smallest set of
# inputs (named by their SHA-1) that reaches all that fuzzing reached, and under regressions/
# inputs that once failed; the core tests replay all of them. New inputs collect in
# build-fuzz/corpus/ while it runs and are merged back at the end; crash inputs land in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 2 ]]; then
  echo "usage: $0 TARGET SECONDS" >&2
  exit 2
fi
# Accept aco, aco_fuzz or fuzz_aco_fuzz: the target is named after its source file.
target=${1#fuzz_}
target=${target%_fuzz}_fuzz
seconds=$2

VARNEL_FUZZ_DEPS=1 scripts/install-deps.sh
mkdir -p build-fuzz
flock build-fuzz/.build.lock cmake -S . -B build-fuzz -G Ninja \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fno-sanitize-recover=all" \
  -DVARNEL_FUZZ=ON -DVARNEL_BUILD_GUI=OFF -DVARNEL_BUILD_TESTS=OFF -DVARNEL_BUILD_BENCH=OFF >/dev/null
# Several fuzzers may start at once; one build at a time.
flock build-fuzz/.build.lock cmake --build build-fuzz --target "fuzz_$target"

kept=fuzz/corpus/$target
work=build-fuzz/corpus/$target
artifacts=build-fuzz/artifacts/$target
mkdir -p "$kept" "$work" "$artifacts"

status=0
build-fuzz/bin/"fuzz_$target" "$work" "$kept" \
  -max_total_time="$seconds" -artifact_prefix="$artifacts/" -print_final_stats=1 || status=$?

# Keep the smallest set of inputs that reaches what the kept corpus and this run reached.
# Named seeds and regressions/ stay as they are; inputs found by fuzzing carry their SHA-1.
minimal=$(mktemp -d)
trap 'rm -rf "$minimal"' EXIT
if build-fuzz/bin/"fuzz_$target" -merge=1 "$minimal" "$kept" "$work" >/dev/null 2>&1; then
  find "$kept" -maxdepth 1 -type f -regextype egrep -regex '.*/[0-9a-f]{40}' -delete
  cp "$minimal"/* "$kept"/ 2>/dev/null || true
  for seed in "$kept"/* "$kept"/regressions/*; do
    [[ -f $seed && ! $(basename "$seed") =~ ^[0-9a-f]{40}$ ]] || continue
    rm -f "$kept/$(sha1sum "$seed" | cut -c1-40)"
  done
fi
exit $status
