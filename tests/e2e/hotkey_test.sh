#!/usr/bin/env bash
# The hot key of the options (Ctrl+Alt+P) pressed while another program has the keyboard
# starts the dropper, and the colour picked lands in the active page; a second copy of the
# program, which cannot have the same key, says so when its options dialog is confirmed.
# Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/picture.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"

convert -size 80x80 xc:'rgb(200,10,20)' xc:'rgb(30,40,250)' +append "$E2E_WORK/blocks.png"
out="$E2E_WORK/picked.xml"
ctrl_alt_p=$(( 0x4000 | 0x8000 | 0x50 ))
printf '[VarnelPalette]\nLanguage=English\nOptionHotkey=%d\nLastFile=%s\n' "$ctrl_alt_p" "$out" > "$conf"
show_picture_and_start "$E2E_WORK/blocks.png" +0+100

# The picture's viewer has the keyboard, not us.
viewer_win=$(xdotool search --name '^ImageMagick' | head -1)
xdotool windowfocus --sync "$viewer_win"
[[ "$(xdotool getwindowfocus)" == "$viewer_win" ]] || { echo "the viewer did not take the keyboard"; exit 1; }
for _ in $(seq 100); do
  import -window root "$shots/hotkey-before.png"
  [[ "$(pixel "$shots/hotkey-before.png" 140 140)" == "30,40,250" ]] && break
  sleep 0.1
done

xdotool mousemove 140 140
xdotool key ctrl+alt+p
timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null ||
  { echo "the hot key did not open the dropper"; cat "$E2E_WORK/app.log"; exit 1; }
sleep 0.3
import -window root "$shots/hotkey-dropper.png"
xdotool key space
xdotool key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || break; sleep 0.05; done
# Again, from the viewer, with the dropper picking the red block this time.
xdotool windowfocus --sync "$viewer_win"
xdotool mousemove 40 140
xdotool key ctrl+alt+p
timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || { echo "second press did nothing"; exit 1; }
sleep 0.3
xdotool click 1
xdotool key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null || break; sleep 0.05; done

xdotool windowfocus --sync "$win"
xdotool key ctrl+s
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
got=$("$E2E_BIN/varnel-palette-cli" list "$out" | cut -f1,3 | tr '\t' ' ')
[[ "$got" == $'0 1E28FA\n0 C80A14' ]] || { echo "picked with the hot key:"; echo "$got"; exit 1; }

# A second copy cannot grab the key the first holds: its options dialog tells why on OK.
"$E2E_BIN/varnel-palette" > "$E2E_WORK/app2.log" 2>&1 &
second=$!
trap 'kill "$app" "$viewer" "$second" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ $(xdotool search --onlyvisible --name '^Varnel Palette' | wc -l) -ge 2 ]] && break
  sleep 0.1
done
win2=$(xdotool search --onlyvisible --name '^Varnel Palette' | grep -vx "$win" | head -1)
[[ -n "$win2" ]] || { echo "second copy did not start"; cat "$E2E_WORK/app2.log"; exit 1; }
xdotool windowfocus --sync "$win2"
sleep 0.3
xdotool key alt+t
sleep 0.3
xdotool key o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Options' | head -1)
[[ -n "$dialog" ]] || { echo "options dialog did not open"; exit 1; }
sleep 0.3
xdotool windowfocus --sync "$dialog" key Return
box=""
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name '^Varnel Palette$' | grep -vx -e "$win" -e "$win2" | head -1 || true)
  [[ -n "$box" ]] && break
  sleep 0.1
done
[[ -n "$box" ]] || { echo "no message about the key in use"; exit 1; }
import -window root "$shots/hotkey-in-use.png"
xdotool windowfocus --sync "$box" key Return
echo "hot key: ok"
