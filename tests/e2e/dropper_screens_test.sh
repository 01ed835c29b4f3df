#!/usr/bin/env bash
# screens: two
# The dropper on a desktop of two monitors side by side: the pointer travels onto the
# second one, the lens follows it there, and Space picks the colour under it. Screenshots
# of the lens on the second screen are kept in $E2E_SHOTS when set. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/picture.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"

[[ "$(xwininfo -root | sed -n 's/.*Width: //p')" == 2304 ]] || { echo "not a two-screen desktop"; exit 1; }
out="$E2E_WORK/picked.xml"
printf '[VarnelPalette]\nLanguage=English\nOptionZoomSize=3\nLastFile=%s\n' "$out" > "$conf"
# Two flat colours on the second screen, far from the first one's edge.
convert -size 100x120 xc:'rgb(10,200,30)' xc:'rgb(200,20,140)' +append "$E2E_WORK/two.png"
show_picture_and_start "$E2E_WORK/two.png" +1700+200

on_screen() { [[ "$(pixel "$1" 1800 300)" != "0,0,0" ]]; }
for _ in $(seq 100); do
  import -window root "$shots/desktop.png"
  on_screen "$shots/desktop.png" && break
  sleep 0.1
done
on_screen "$shots/desktop.png" || { echo "picture not on the second screen"; exit 1; }
hex() { pixel "$shots/desktop.png" "$1" "$2" | awk -F, '{ printf "%02X%02X%02X", $1, $2, $3 }'; }
want="$(hex 1750 300) $(hex 1850 300) $(hex 1862 300) "

xdotool mousemove 600 400
xdotool key F12
dropper=$(timeout 10 xdotool search --sync --onlyvisible --name 'Dropper|색상 검색' | head -1)
[[ -n "$dropper" ]] || { echo "dropper did not open"; cat "$E2E_WORK/app.log"; exit 1; }
xdotool mousemove 1750 300
lens_on 1750 300 || exit 1
xdotool key space                    # the green half
xdotool mousemove 1850 300
lens_on 1850 300 || exit 1
import -window root "$shots/lens-second-screen.png"
xdotool key space                    # the magenta half
xdotool key Right                    # twelve pixels on, still on the second screen
lens_on 1862 300 || exit 1
xdotool key space
xdotool key Escape
for _ in $(seq 100); do xdotool search --onlyvisible --name 'Dropper|색상 검색' > /dev/null || break; sleep 0.05; done

xdotool windowfocus --sync "$win"
xdotool key ctrl+s
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
got=$("$E2E_BIN/varnel-palette-cli" list "$out" | cut -f3 | tr '\n' ' ')
[[ "$got" == "$want" ]] || { echo "picked '$got', want '$want'"; exit 1; }
echo "dropper on two screens: ok"
