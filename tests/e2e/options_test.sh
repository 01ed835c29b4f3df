#!/usr/bin/env bash
# Opens the options dialog from the Tools menu, changes options with the mouse, confirms
# with Enter and checks that the settings file holds them at once, before the program
# ends; then opens the About box from the Help menu and closes it. Run by with-xvfb.sh.
set -euo pipefail
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"
# English menus have access keys.
printf '[VarnelPalette]\nLanguage=English\n' > "$conf"

"$E2E_BIN/varnel-palette" > "$E2E_WORK/app.log" 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

win=$(timeout 20 xdotool search --sync --name '^Varnel Palette' | head -1)
[[ -n "$win" ]] || { echo "main window did not appear"; cat "$E2E_WORK/app.log"; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.5

# A dialog of the program other than the main window, by its title.
find_dialog() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$win" | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qvx "$win" || return 0
    sleep 0.1
  done
  return 1
}

xdotool key alt+t
sleep 0.3
xdotool key o
dialog=$(find_dialog '환경 설정|Options') || { echo "options dialog did not open"; cat "$E2E_WORK/app.log"; exit 1; }
sleep 0.3
import -window "$dialog" "$shots/options-before.png"

# "Photoshop RGB" of rgDefaultNaming, cbHideWindow, rbNoneColor (window coordinates; the
# copy-template frame stands 150 pixels high above the dropper frame).
xdotool mousemove --window "$dialog" 60 69 click 1
xdotool mousemove --window "$dialog" 22 374 click 1
xdotool mousemove --window "$dialog" 22 454 click 1
sleep 0.2
import -window "$dialog" "$shots/options-after.png"
xdotool windowfocus --sync "$dialog" key Return
gone '환경 설정|Options' || { echo "options dialog did not close on Enter"; exit 1; }

for _ in $(seq 50); do grep -q '^OptionHideMainform=TRUE' "$conf" 2>/dev/null && break; sleep 0.1; done
for expected in 'OptionDefaultCaption=1' 'OptionHideMainform=TRUE' 'OptionBorderColor=-2' 'OptionZoomSize=1'; do
  grep -qx "$expected" "$conf" || { echo "missing $expected after OK"; cat "$conf"; exit 1; }
done

xdotool windowfocus --sync "$win"
xdotool key alt+h
sleep 0.3
xdotool key a
about=$(find_dialog '등록 정보|About') || { echo "About box did not open"; exit 1; }
sleep 0.3
import -window "$about" "$shots/about.png"
xdotool windowfocus --sync "$about" key Return
gone '등록 정보|About' || { echo "About box did not close on Enter"; exit 1; }

kill "$app"
wait "$app" 2>/dev/null || true
echo "options and About: ok"
