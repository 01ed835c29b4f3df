#!/usr/bin/env bash
# Picks colours from a window of known colour blocks with the dropper (F12): Space, an arrow
# key and a left click each add the colour under the pointer, Escape closes; the palette is
# then saved and read back with the command-line tool. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/picture.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"

# Four 80-pixel blocks near the top-left corner of the screen, clear of the main window and
# far enough from the edges for the lens to stay centred on the pointer.
convert -size 80x80 xc:'rgb(200,10,20)' xc:'rgb(10,180,40)' xc:'rgb(30,40,250)' xc:'rgb(250,200,0)' \
  +append "$E2E_WORK/blocks.png"
out="$E2E_WORK/picked.xml"
# Korean as chosen before, and a palette file the Save command writes without a dialog.
printf '[VarnelPalette]\nLanguage=Korea\nLastFile=%s\n' "$out" > "$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
show_picture_and_start "$E2E_WORK/blocks.png" +0+100

# The blocks must be on screen before the dropper freezes it.
for _ in $(seq 100); do
  import -window root "$shots/before.png"
  [[ "$(pixel "$shots/before.png" 250 140)" == "250,200,0" ]] && break
  sleep 0.1
done
[[ "$(pixel "$shots/before.png" 250 140)" == "250,200,0" ]] || { echo "colour blocks not on screen"; exit 1; }

xdotool mousemove 70 140
xdotool key F12
dropper=$(timeout 10 xdotool search --sync --name 'Color Dropper|색상 검색' | head -1)
[[ -n "$dropper" ]] || { echo "dropper did not open"; cat "$E2E_WORK/app.log"; exit 1; }

# The dropper centres itself on the pointer at its next poll: wait for it to be there.
centred_on() {
  for _ in $(seq 100); do
    pos=$(xdotool getwindowgeometry "$dropper" | sed -n 's/.*Position: \(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\).*/\1 \2/p')
    [[ "$pos" == "$(( $1 - 60 )) $(( $2 - 60 ))" ]] && return 0
    sleep 0.05
  done
  echo "dropper not centred on $1,$2 (at $pos)"; exit 1
}

centred_on 70 140
xdotool key space                  # red
import -window root "$shots/dropper.png"
xdotool key Right                  # 12 pixels right: into the green block
centred_on 82 140
xdotool key space                  # green
xdotool mousemove 200 140
centred_on 200 140
xdotool click 1                    # blue, and the dropper stays open
xdotool key Down Down Down Down    # 48 pixels down, beyond the blocks: not added
centred_on 200 188
xdotool mousemove 290 130
centred_on 290 130
xdotool key space                  # yellow
xdotool key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || break; sleep 0.05; done
if xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null; then echo "Escape did not close the dropper"; exit 1; fi
import -window root "$shots/after.png"

# F12 again must work: the main window kept the keyboard.
xdotool key F12
timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null ||
  { echo "second F12 did not open the dropper"; exit 1; }
# F12 while the dropper is open is a key like any other: it closes the one dropper and lets
# the keyboard go, so the next F12 opens it again and Escape closes that.
xdotool key F12
dropper_closed_by() {
  for _ in $(seq 100); do xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || return 0; sleep 0.05; done
  echo "$1 did not close the dropper ($(xdotool search --onlyvisible --name 'Color Dropper|색상 검색' | wc -l) open)"; exit 1
}
dropper_closed_by "F12 while open"
import -window root "$shots/after-f12.png"
xdotool key F12
timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null ||
  { echo "F12 after F12 did not open the dropper: the keyboard was not let go"; exit 1; }
xdotool key Escape
dropper_closed_by "Escape after F12"
xdotool key F12
timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null ||
  { echo "third F12 did not open the dropper"; exit 1; }
xdotool click 3                    # a right click closes without adding
dropper_closed_by "a right click"

xdotool windowfocus --sync "$win"
xdotool key ctrl+s
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
[[ -s "$out" ]] || { echo "palette was not saved"; cat "$E2E_WORK/app.log"; exit 1; }

got=$("$E2E_BIN/varnel-palette-cli" list "$out" | cut -f3,4 | tr '\t' ' ')
want=$'C80A14 #C80A14\n0AB428 #0AB428\n1E28FA #1E28FA\nFAC800 #FAC800'
if [[ "$got" != "$want" ]]; then
  echo "picked colours differ"; echo "got:"; echo "$got"; echo "want:"; echo "$want"; exit 1
fi

# Again with the main window hidden while picking, zoom x10 and a device-pixel ratio of 2:
# the dropper must show without its hidden owner, map the pointer's logical position to the
# snapshot's device pixels, and bring the main window back when it closes.
xdotool windowfocus --sync "$win"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
out2="$E2E_WORK/hidden.xml"
printf '[VarnelPalette]\nLanguage=Korea\nOptionHideMainform=TRUE\nOptionZoomSize=9\nLastFile=%s\n' "$out2" \
  > "$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
QT_SCALE_FACTOR=2 "$E2E_BIN/varnel-palette" > "$E2E_WORK/app2.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnel Palette' | head -1)
[[ -n "$win" ]] || { echo "main window did not appear at ratio 2"; cat "$E2E_WORK/app2.log"; exit 1; }
xdotool windowfocus --sync "$win"
xdotool mousemove 290 130          # device pixels: the yellow block
xdotool key F12
dropper=$(timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' | head -1)
[[ -n "$dropper" ]] || { echo "dropper did not open with the main window hidden"; cat "$E2E_WORK/app2.log"; exit 1; }
if xdotool search --onlyvisible --name '^Varnel Palette' > /dev/null; then echo "main window not hidden"; exit 1; fi
# 240 device pixels across at ratio 2, centred on the pointer.
for _ in $(seq 100); do
  xdotool getwindowgeometry "$dropper" | grep -q 'Position: 170,10' && break
  sleep 0.05
done
xdotool getwindowgeometry "$dropper" | grep -q 'Position: 170,10' ||
  { echo "dropper not centred at ratio 2"; xdotool getwindowgeometry "$dropper"; exit 1; }
import -window root "$shots/dropper-ratio2.png"
xdotool key space
xdotool key Escape
timeout 10 xdotool search --sync --onlyvisible --name '^Varnel Palette' > /dev/null ||
  { echo "main window did not come back"; exit 1; }
xdotool windowfocus --sync "$win"
xdotool key ctrl+s
for _ in $(seq 100); do [[ -s "$out2" ]] && break; sleep 0.1; done
got=$("$E2E_BIN/varnel-palette-cli" list "$out2" | cut -f3)
[[ "$got" == "FAC800" ]] || { echo "picked at ratio 2: '$got', want FAC800"; exit 1; }
echo "dropper: ok"
