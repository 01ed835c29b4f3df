#!/usr/bin/env bash
# A user session with the real program: first start, colours added through the colour
# dialog, Ctrl+S with a file name, a second palette, the save question at exit, and a
# restart that reopens the file on the palette that was active.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail

images=$(cd "$(dirname "$0")/../../src/gui/resources/images" && pwd)
file="$E2E_WORK/colours.xml"
log="$E2E_WORK/program.log"
export LANG=ko_KR.UTF-8   # the built-in Korean texts, chosen by the locale
pid=

fail() {
  echo "FAIL: $*"
  import -window root "$E2E_WORK/failure.png" 2>/dev/null || true
  [[ -n "${E2E_KEEP:-}" ]] && cp "$E2E_WORK/failure.png" "$E2E_KEEP/" 2>/dev/null || true
  cat "$log" 2>/dev/null || true
  exit 1
}
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT

# wait_until DESCRIPTION COMMAND...: polls an observable condition for up to 20 s.
wait_until() {
  local what=$1; shift
  for _ in $(seq 400); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

windows() { xdotool search --onlyvisible --name '^Varnel Palette' 2>/dev/null | sort || true; }
window_count_is() { [[ $(windows | grep -c .) -eq $1 ]]; }
process_gone() { ! kill -0 "$pid" 2>/dev/null; }
file_has() { grep -q -- "$1" "$file"; }

start_program() {
  "$E2E_BIN/varnel-palette" >"$log" 2>&1 &
  pid=$!
  main=$(xdotool search --sync --onlyvisible --name '^Varnel Palette' | head -1)
  [[ -n "$main" ]] || fail "no main window"
  xdotool windowfocus --sync "$main"
}

# The window that is not the main window (a dialog or a box), focused for the keyboard:
# with no window manager, nothing gives a new window the focus.
focus_dialog() {
  wait_until "a dialog" window_count_is 2
  dialog=$(windows | grep -v "^$main\$" | head -1)
  xdotool windowfocus --sync "$dialog"
}

back_to_main() {
  wait_until "the dialog to close" window_count_is 1
  xdotool windowfocus --sync "$main"
}

# Finds where a tool-bar image is drawn in the main window, so that the test clicks the
# button itself rather than a place worked out from the style's margins.
locate_button() {
  local shot="$E2E_WORK/toolbar.png" icon="$E2E_WORK/icon.png" bg
  import -window "$main" -crop 600x70+0+0 +repage "$shot"
  bg=$(convert "$shot" -format '%[pixel:p{590,33}]' info:)
  convert "$images/$1.png" -background "$bg" -flatten "$icon"
  local found
  found=$(compare -metric AE -fuzz 10% -dissimilarity-threshold 1 -subimage-search "$shot" "$icon" null: 2>&1 | sed -n 's/.* @ \([0-9]*\),\([0-9]*\).*/\1 \2/p' | head -1)
  [[ -n "$found" ]] || fail "tool-bar image $1 not found"
  read -r x y <<<"$found"
  echo "$((x + 8)) $((y + 8))"
}

add_colour() {  # add_colour '#rrggbb'
  xdotool mousemove --window "$main" $add_x $add_y click 1
  focus_dialog
  xdotool key alt+h ctrl+a      # the colour dialog's HTML field
  xdotool type "$1"
  xdotool key Return
  back_to_main
}

open_file_menu_last_entry() {  # the last entry of 파일 is 종료 (Exit)
  xdotool mousemove --window "$main" 20 10 click 1
  sleep 0.2
  xdotool key Up Return
}

# --- first start -----------------------------------------------------------------------
start_program
[[ $(xdotool getwindowname "$main") == "Varnel Palette" ]] || fail "title is '$(xdotool getwindowname "$main")'"
read -r add_x add_y < <(locate_button 22)   # 색상 추가 (Add Colour)

add_colour '#ff0000'
add_colour '#00ff00'

# Ctrl+S on an unnamed document asks for a name; the extension comes by itself.
xdotool key ctrl+s
focus_dialog
xdotool type "$E2E_WORK/colours"
xdotool key Return
back_to_main
wait_until "the file" test -s "$file"
wait_until "the title with the path" xdotool search --onlyvisible --name "^Varnel Palette \\[$file\\]\$"
file_has '<Palete Name="팔레트 1" Color="FFFFFF">' || fail "first page not saved as 팔레트 1"
file_has '<Color Name="#FF0000" Color="FF0000"/>' || fail "red not saved"
file_has '<Color Name="#00FF00" Color="00FF00"/>' || fail "green not saved"

# A second palette from the tab row's pop-up menu (at its empty end, wherever the docked
# picker puts the tabs); it becomes the active one.
xdotool mousemove --window "$main" 590 58 click 3   # the empty end of the tab row
sleep 0.2
xdotool key Down Return
add_colour '#0000ff'

# Leaving with unsaved changes asks; Yes saves to the file and closes.
open_file_menu_last_entry
focus_dialog
[[ -n "${E2E_KEEP:-}" ]] && import -window root "$E2E_KEEP/question.png"
xdotool key Return
wait_until "the program to end" process_gone
pid=
file_has '<Palete Name="팔레트 2" Color="FFFFFF">' || fail "second page not saved"
file_has '<Color Name="#0000FF" Color="0000FF"/>' || fail "blue not saved"

# --- restart ----------------------------------------------------------------------------
start_program
wait_until "the reopened file in the title" xdotool search --onlyvisible --name "^Varnel Palette \\[$file\\]\$"
# The palette that was active is active again: a colour added now lands on it.
add_colour '#ffff00'
xdotool key ctrl+s
wait_until "the saved yellow" file_has 'Color="FFFF00"'
second_page=$(sed -n '/Name="팔레트 2"/,/<\/Palete>/p' "$file")
grep -q 'Color="FFFF00"' <<<"$second_page" || fail "yellow did not land on the second palette"
[[ $(grep -c '<Color ' "$file") -eq 4 ]] || fail "expected four colours in the file"

open_file_menu_last_entry
wait_until "the program to end" process_gone
pid=
echo "PASS"
