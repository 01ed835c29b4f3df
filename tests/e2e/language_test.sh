#!/usr/bin/env bash
# Switches the running program from Korean to English and back through the Tools menu and
# checks that the menu bar comes back exactly as it was built. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/popups.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"
# Korean chosen before: the window starts with its built-in texts, untranslated.
printf '[VarnelPalette]\nLanguage=Korea\n' > "$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"

"$E2E_BIN/varnel-palette" > "$E2E_WORK/app.log" 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

win=$(timeout 20 xdotool search --sync --name '^Varnel Palette' | head -1)
[[ -n "$win" ]] || { echo "main window did not appear"; cat "$E2E_WORK/app.log"; exit 1; }
xdotool windowfocus --sync "$win"

# The menu bar of the window, with the pointer out of the way so nothing is highlighted.
menubar() {
  xdotool mousemove 1270 790
  import -window "$win" "$shots/window-$1.png"
  convert "$shots/window-$1.png" -crop 600x18+0+0 +repage "$shots/menubar-$1.png"
  # The colour picker's title, rows of shades, buttons and channel labels.
  convert "$shots/window-$1.png" -crop 205x335+0+45 +repage "$shots/picker-$1.png"
}
differs() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]]; }
# Waits until the menu bar is no longer the one in $1 (the switch has been applied).
wait_change() {
  for _ in $(seq 50); do
    menubar "$2"
    differs "$shots/menubar-$1.png" "$shots/menubar-$2.png" && return 0
    sleep 0.1
  done
  echo "menu bar did not change after step $2"; exit 1
}
# Opens the Tools menu from the first menu (the Korean menus have no access keys) and
# picks an entry of the Language submenu: Up twice from the end reaches "Language".
pick_language() {
  local base
  base=$(visible_windows)
  click_for_popup mousemove --window "$win" 20 9 click 1
  xdotool key Right Right Right
  sleep 0.2
  xdotool key Up Up Right
  wait_windows $((base + 2))   # the Tools menu and its Language submenu
  [[ "$1" == English ]] && xdotool key Down
  xdotool key Return
}

# The first paint is done once two captures in a row agree.
menubar start
for _ in $(seq 50); do
  sleep 0.1
  menubar korean
  differs "$shots/menubar-start.png" "$shots/menubar-korean.png" || break
  cp "$shots/menubar-korean.png" "$shots/menubar-start.png"
done

pick_language English
wait_change korean english

# In English the menus have access keys: Tools, Language, Korea.
base=$(visible_windows)
xdotool key alt+t
wait_windows $((base + 1))
xdotool key l
wait_windows $((base + 2))
# The submenu's window maps before it takes the keyboard, and a key sent in between is
# lost: the key is sent again until the menus close.
closed=0
for _ in $(seq 10); do
  xdotool key k
  for _ in $(seq 20); do
    (( $(visible_windows) <= base )) && { closed=1; break; }
    sleep 0.05
  done
  (( closed )) && break
done
(( closed )) || { echo "the Language submenu did not take its access key"; exit 1; }
wait_change english korean-again
# The window repaints its texts a piece at a time: wait until it shows what it showed before.
for _ in $(seq 30); do
  differs "$shots/menubar-korean.png" "$shots/menubar-korean-again.png" || break
  sleep 0.1
  menubar korean-again
done

if differs "$shots/menubar-korean.png" "$shots/menubar-korean-again.png"; then
  echo "switching back to Korean did not restore the menu bar"; exit 1
fi
differs "$shots/picker-korean.png" "$shots/picker-english.png" ||
  { echo "the colour picker was not translated to English"; exit 1; }
if differs "$shots/picker-korean.png" "$shots/picker-korean-again.png"; then
  echo "switching back to Korean did not restore the colour picker"; exit 1
fi
import -window root "$shots/screen.png"

# Exit from the File menu (its last entry); the choice is written on the way out.
click_for_popup mousemove --window "$win" 20 9 click 1
xdotool key Up Return
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "program did not exit"; exit 1; fi
grep -qx 'Language=Korea' "$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf" ||
  { echo "language setting not saved"; cat "$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"; exit 1; }
echo "language switch: ok"
