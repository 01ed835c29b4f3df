#!/usr/bin/env bash
# A user session with the real program: first start, colours added through the colour
# dialog, Ctrl+S with a file name, a second palette, the save question at exit, and a
# restart that reopens the file on the palette that was active, and a colour dragged onto
# another palette's tab.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

images=$(cd "$(dirname "$0")/../../src/gui/resources/images" && pwd)
file="$E2E_WORK/colours.xml"
export LANG=ko_KR.UTF-8   # the built-in Korean texts, chosen by the locale
file_has() { grep -q -- "$1" "$file"; }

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

# first_change_leftwards IMAGE Y COLOUR: from the right edge (x = 590) leftwards, the first x
# on row Y whose colour is not COLOUR (#RRGGBB).
first_change_leftwards() {
  convert "$1" -crop "591x1+0+$2" +repage -depth 8 txt:- |
    awk -v c="$3" -F'[ ,:]+' 'NR > 1 && $0 !~ c { x = $1 } END { print x + 0 }'
}
# first_change_upwards IMAGE X Y COLOUR: from row Y upwards, the first y in column X whose
# colour is not COLOUR.
first_change_upwards() {
  convert "$1" -crop "1x$(($3 + 1))+$2+0" +repage -depth 8 txt:- |
    awk -v c="$4" -F'[ ,:]+' 'NR > 1 && $0 !~ c { y = $2 } END { print y + 0 }'
}
last_palette_ends_with() { [[ $(grep -B1 '</Palete>' "$file" | tail -2 | head -1 | sed 's/^ *//;s/\r$//') == "$1" ]]; }

add_colour() {  # add_colour '#rrggbb'
  xdotool mousemove --window "$main" $add_x $add_y click 1
  focus_box
  xdotool key alt+h ctrl+a      # the colour dialog's HTML field
  xdotool type "$1"
  xdotool key Return
  back_to_main
}

open_file_menu_last_entry() {  # the last entry of 파일 is 종료 (Exit)
  click_for_popup mousemove --window "$main" 20 10 click 1 || fail "the File menu did not open"
  xdotool key Up Return
}

# --- first start -----------------------------------------------------------------------
resume_program
[[ $(xdotool getwindowname "$main") == "Varnel Palette" ]] || fail "title is '$(xdotool getwindowname "$main")'"
read -r add_x add_y < <(locate_button 22)   # 색상 추가 (Add Colour)

add_colour '#ff0000'
add_colour '#00ff00'

# Ctrl+S on an unnamed document asks for a name; the extension comes by itself.
xdotool key ctrl+s
focus_box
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
# the empty end of the tab row
click_for_popup mousemove --window "$main" 590 58 click 3 || fail "the tab pop-up did not open"
xdotool key Down Return
add_colour '#0000ff'

# Leaving with unsaved changes asks; Yes saves to the file and closes.
open_file_menu_last_entry
focus_box
[[ -n "${E2E_KEEP:-}" ]] && import -window root "$E2E_KEEP/question.png"
xdotool key Return
wait_until "the program to end" process_gone
pid=
file_has '<Palete Name="팔레트 2" Color="FFFFFF">' || fail "second page not saved"
file_has '<Color Name="#0000FF" Color="0000FF"/>' || fail "blue not saved"

# --- restart ----------------------------------------------------------------------------
resume_program
wait_until "the reopened file in the title" xdotool search --onlyvisible --name "^Varnel Palette \\[$file\\]\$"
# The palette that was active is active again: a colour added now lands on it.
add_colour '#ffff00'
xdotool key ctrl+s
wait_until "the saved yellow" file_has 'Color="FFFF00"'
second_page=$(sed -n '/Name="팔레트 2"/,/<\/Palete>/p' "$file")
grep -q 'Color="FFFF00"' <<<"$second_page" || fail "yellow did not land on the second palette"
[[ $(grep -c '<Color ' "$file") -eq 4 ]] || fail "expected four colours in the file"

# Dragging a colour onto another palette's tab moves it there. First the active palette
# moves to the front (tab pop-up: the last entry that is enabled is 왼쪽으로 이동), so the
# palette it goes to is the last tab, found at the right end of the tab row.
click_for_popup mousemove --window "$main" 590 58 click 3 || fail "the tab pop-up did not open"
xdotool key Up Return
shot="$E2E_WORK/window.png"
import -window "$main" "$shot"
# The list is the white area that reaches the right edge; its first swatch sits at its top left.
list_left=$(first_change_leftwards "$shot" 300 '#FFFFFF')
list_top=$(first_change_upwards "$shot" $((list_left + 5)) 300 '#FFFFFF')
tab_bg=$(convert "$shot" -format "%[hex:p{590,$((list_top - 12))}]" info:)
last_tab_end=$(first_change_leftwards "$shot" $((list_top - 12)) "#$tab_bg")
[[ $list_left -gt 0 && $list_top -gt 0 && $last_tab_end -gt $list_left ]] || fail "palette view not found ($list_left, $list_top, $last_tab_end)"
xdotool mousemove --window "$main" $((list_left + 41)) $((list_top + 21)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$main" $((list_left + 41 + (last_tab_end - 25 - list_left - 41) * step / 8)) \
    $((list_top + 21 - (33 * step / 8)))
  sleep 0.05
done
xdotool mouseup 1
xdotool key ctrl+s
wait_until "the moved blue saved" last_palette_ends_with '<Color Name="#0000FF" Color="0000FF"/>'
first_palette=$(sed -n '3,/<\/Palete>/p' "$file")
grep -q 'Name="팔레트 2"' <<<"$first_palette" || fail "second palette not moved to the front"
grep -q 'Color="0000FF"' <<<"$first_palette" && fail "blue still on the palette it was dragged from"

open_file_menu_last_entry
wait_until "the program to end" process_gone
pid=
echo "PASS"
