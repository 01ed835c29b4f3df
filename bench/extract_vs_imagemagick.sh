#!/usr/bin/env bash
# Our `extract -n 8` beside ImageMagick's `convert IMAGE +dither -colors 8 -unique-colors` on
# real photographs: the wallpapers of Debian's gnome-backgrounds package (CC-BY-SA), installed
# here with apt-get when missing and never copied into the tree. For each picture: both wall
# times (the whole process, best of 3) and both palettes' fit, the mean OKLab distance from a
# fixed 480 x 300 grid of the picture to the nearest palette colour (bench_palette_fit).
# The goal: at least 3x faster on every picture, with a fit at least as good (lower).
#
#   bench/extract_vs_imagemagick.sh [BUILD_DIR]     (default ./build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$build/bin/varnel-palette-cli
fit=$build/bin/bench_palette_fit
[[ -x $cli && -x $fit ]] || { echo "build first: scripts/build.sh" >&2; exit 2; }
command -v convert >/dev/null || { echo "ImageMagick's convert is missing (scripts/install-deps.sh)" >&2; exit 2; }

for p in gnome-backgrounds qt6-image-formats-plugins bc; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    sudo=(); [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" >/dev/null
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds of the fastest of three runs of a command.
best_of_3() {
  local best="" start end t
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [[ -z $best ]] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
  done
  printf '%.3f' "$best"
}

ours() { "$cli" extract -n 8 "$1" "$work/ours.gpl"; }
theirs() { convert "$1" +dither -colors 8 -unique-colors txt:"$work/theirs.txt"; }

# Raster pictures of at least a megapixel (the package also holds SVG drawings and tiny tiles).
mapfile -t photos < <(dpkg -L gnome-backgrounds | grep -Ei '\.(jpe?g|png|webp)$' | sort | while read -r f; do
  read -r w h < <(identify -format '%w %h\n' "$f" 2>/dev/null | head -1 || echo 0 0)
  if (( ${w:-0} * ${h:-0} >= 1000000 )); then echo "$f"; fi
done)

printf '| picture | ours s | ImageMagick s | speed-up | our fit | ImageMagick fit | goal |\n'
printf '|---|---:|---:|---:|---:|---:|---|\n'
failed=0
for photo in "${photos[@]}"; do
  t_ours=$(best_of_3 ours "$photo")
  t_theirs=$(best_of_3 theirs "$photo")
  f_ours=$("$cli" list "$work/ours.gpl" | cut -f3 | "$fit" "$photo")
  f_theirs=$(grep -o '#[0-9A-Fa-f]\{6\}' "$work/theirs.txt" | "$fit" "$photo")
  speedup=$(echo "$t_theirs / $t_ours" | bc -l)
  goal=met
  if (( $(echo "$speedup < 3 || $f_ours > $f_theirs" | bc -l) )); then goal=MISSED; failed=1; fi
  printf '| %s | %s | %s | %.1fx | %s | %s | %s |\n' "$(basename "$photo")" "$t_ours" "$t_theirs" "$speedup" \
    "$f_ours" "$f_theirs" "$goal"
done
exit $failed
