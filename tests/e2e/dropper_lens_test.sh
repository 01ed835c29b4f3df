#!/usr/bin/env bash
# The dropper over one-pixel stripes: Shift+Right steps to the neighbouring column and Space
# picks it, the wheel and +/- change the magnification seen in the lens, and the zoom left
# is stored as the option. Screenshots of the lens at several zooms and near an edge are kept
# in $E2E_SHOTS when set. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/picture.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"

# Columns of one pixel, red, green, blue in turn, near the top-left corner of the screen.
convert -size 1x1 xc:'rgb(255,0,0)' xc:'rgb(0,255,0)' xc:'rgb(0,0,255)' +append "$E2E_WORK/period.png"
convert -size 240x120 tile:"$E2E_WORK/period.png" "$E2E_WORK/stripes.png"
out="$E2E_WORK/picked.xml"
printf '[VarnelPalette]\nLanguage=Korea\nOptionZoomSize=1\nLastFile=%s\n' "$out" > "$conf"
show_picture_and_start "$E2E_WORK/stripes.png" +0+0

striped() { [[ "$(pixel "$1" 100 40)" != "$(pixel "$1" 101 40)" && "$(pixel "$1" 100 40)" != "0,0,0" ]]; }
for _ in $(seq 100); do
  import -window root "$shots/stripes.png"
  striped "$shots/stripes.png" && break
  sleep 0.1
done
striped "$shots/stripes.png" || { echo "stripes not on screen"; exit 1; }
# The viewer's frame decides where the stripes fall: the expected picks are read off the screen.
hex() { pixel "$shots/stripes.png" "$1" 40 | awk -F, '{ printf "%02X%02X%02X", $1, $2, $3 }'; }
want="$(hex 100) $(hex 101) $(hex 103) $(hex 102) "

xdotool mousemove 100 40
xdotool key F12
dropper=$(timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' | head -1)
[[ -n "$dropper" ]] || { echo "dropper did not open"; cat "$E2E_WORK/app.log"; exit 1; }
# Too near the top for a centred lens: it sits below the pointer, 16 pixels clear of it.
lens_at() {
  for _ in $(seq 100); do
    pos=$(xdotool getwindowgeometry "$dropper" | sed -n 's/.*Position: \(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\).*/\1 \2/p')
    [[ "$pos" == "$1 $2" ]] && return 0
    sleep 0.05
  done
  echo "lens not at $1,$2 (at $pos)"; exit 1
}
lens_at 40 56

# The most common run of one colour along a row of the lens: the magnification.
run_length() {
  convert "$1" -crop "80x1+$2+$3" +repage txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' |
    awk 'NR > 1 && $1 != prev { runs[n]++; n = 0 } { n++; prev = $1 } END { for (r in runs) if (runs[r] > best) { best = runs[r]; len = r } print len }'
}
magnification() {
  import -window root "$shots/$1.png"
  run_length "$shots/$1.png" 60 $(( 56 + 30 ))
}
wait_magnification() {
  for _ in $(seq 50); do
    [[ "$(magnification "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  echo "lens magnifies $(magnification "$1") times, want $2"; exit 1
}

wait_magnification lens-x2 2
xdotool key space                    # column 100
xdotool key shift+Right
xdotool key space                    # column 101
xdotool key shift+Right shift+Right
xdotool key space                    # column 103
xdotool key shift+Left
xdotool key space                    # column 102

xdotool click 4 click 4 click 4      # three notches away from the user: x5
wait_magnification lens-x5 5
xdotool key plus                     # x6: the grid shows
sleep 0.3
import -window root "$shots/lens-x6-grid.png"
xdotool key minus minus minus minus  # x2
wait_magnification lens-back-x2 2
xdotool click 5                      # x1
wait_magnification lens-x1 1
for _ in 1 2 3 4 5 6 7 8 9; do xdotool click 4; done
sleep 0.3
import -window root "$shots/lens-x10.png"

# In the corner the lens moves beside the pointer, down and to the right.
xdotool mousemove 0 0
lens_at 16 16
sleep 0.2
import -window root "$shots/lens-corner.png"
xdotool mousemove 1275 795
lens_at $(( 1275 - 16 - 120 )) $(( 795 - 16 - 120 ))
import -window root "$shots/lens-bottom-right.png"
xdotool key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || break; sleep 0.05; done

# The settings are written once the dropper has closed, a moment after its window goes.
for _ in $(seq 100); do grep -q '^OptionZoomSize=9' "$conf" && break; sleep 0.05; done
grep -q '^OptionZoomSize=9' "$conf" || { echo "zoom x10 not stored:"; cat "$conf"; exit 1; }

xdotool windowfocus --sync "$win"
xdotool key ctrl+s
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
got=$("$E2E_BIN/varnel-palette-cli" list "$out" | cut -f3 | tr '\n' ' ')
[[ "$got" == "$want" ]] || { echo "picked '$got', want '$want'"; exit 1; }
echo "dropper lens: ok"
