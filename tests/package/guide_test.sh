#!/usr/bin/env bash
# The user guide as a browser gets it: guide_test.sh GUIDE-FOLDER
# Both pages parse as HTML without a complaint, and every picture and style sheet they name is
# in the folder (a guide that shows broken pictures is as bad as a missing one).
set -euo pipefail
dir=$1
for lang in en ko; do
  page=$dir/guide.$lang.html
  [[ -s "$page" ]] || { echo "missing $page"; exit 1; }
  complaints=$(xmllint --html --noout "$page" 2>&1 || true)
  [[ -z "$complaints" ]] || { echo "$page does not parse cleanly:"; echo "$complaints"; exit 1; }
  count=0 pictures=0
  while read -r target; do
    [[ "$target" != *..* ]] || { echo "$page reaches outside its folder with $target"; exit 1; }
    [[ -f "$dir/$target" ]] || { echo "$page names $target, which is not there"; exit 1; }
    [[ "$target" == *.png ]] && pictures=$((pictures + 1))
    count=$((count + 1))
  done < <(grep -o '\(src\|href\)="[^"#:]*"' "$page" | sed 's/^[a-z]*="\(.*\)"$/\1/')
  (( pictures > 0 )) || { echo "$page shows no screenshot"; exit 1; }
  echo "$page: parses, $count files named and present ($pictures screenshots)"
done
