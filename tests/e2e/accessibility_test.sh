#!/usr/bin/env bash
# The program as a screen reader meets it: through the accessibility bus (AT-SPI) of a
# private session bus, the tree of each window is walked and nothing a user can reach may be
# unnamed, and the events that follow key presses must name what the keys moved to or
# changed. Skips (77, with the reason) where the accessibility stack cannot start here.
# Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

probe="/usr/bin/python3 $(dirname "$0")/programs/atspi_probe.py"
skip() { echo "SKIP: $*"; exit 77; }

/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "python3-gi with gir1.2-atspi-2.0 is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "at-spi2-core is not installed"

bus_pid= launcher_pid=
cleanup() {
  cleanup_program
  [[ -n "$launcher_pid" ]] && kill "$launcher_pid" 2>/dev/null || true
  [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A session bus that starts no services: the desktop's portals, which the standard session
# bus would start on the program's first question, stay out of the test; the launcher below
# is started by hand.
cat >"$E2E_WORK/session.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_WORK</listen>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
dbus-daemon --config-file="$E2E_WORK/session.conf" --nofork --print-address=1 >"$E2E_WORK/bus" 2>"$E2E_WORK/bus.log" &
bus_pid=$!
wait_until "the session bus" test -s "$E2E_WORK/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_WORK/bus")
# The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus and its
# registry; Qt finds it there and, told accessibility is on, puts its tree on it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/launcher.log" 2>&1 &
launcher_pid=$!
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix
}
for _ in $(seq 100); do a11y_bus_up && break; sleep 0.05; done
a11y_bus_up || skip "the accessibility bus did not start: $(cat "$E2E_WORK/launcher.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# expect DESCRIPTION PATTERN OUTPUT: OUTPUT has a line matching the extended regex PATTERN.
expect() { grep -Eq -- "$2" <<<"$3" || fail "$1: no line matching /$2/ in:
$3"; }
reject() { ! grep -Eq -- "$2" <<<"$3" || fail "$1: a line matches /$2/ in:
$3"; }
no_unnamed() {
  local out
  out=$($probe unnamed) || fail "$1: unnamed objects:
$out"
}

# open_box COMMAND TITLE: runs a menu command that opens a modal box. The action's reply comes when
# the box closes, so the probe that asks for it is left to wait and ended once the box shows.
open_box() {
  $probe do Press "menu item" "$1" >/dev/null 2>&1 &
  local asking=$!
  wait_until "the box $2" xdotool search --onlyvisible --name "$2"
  box=$(xdotool search --onlyvisible --name "$2" | head -1)
  xdotool windowfocus --sync "$box"
  kill "$asking" 2>/dev/null || true
}
close_box() {
  xdotool key Escape
  wait_until "the box to close" bash -c "! xdotool search --onlyvisible --name '$1'"
  xdotool windowfocus --sync "$main"
}

# ---- the main window in every view style ---------------------------------------------------
start_program "$E2E_DATA/palette.gpl"
$probe find frame >/dev/null || skip "the program did not appear on the accessibility bus"
no_unnamed "the main window"

# One item per colour, named with its name and value, in a list named after the page.
# The list runs down its columns, the icons across their rows.
for view in "Large Icons:Right" "Small Icons:Right" "List:Down"; do
  next=${view#*:} view=${view%:*}
  $probe do Press "menu item" "$view" || fail "no $view command"
  out=$($probe find list "Tango Icons") || fail "$view: no list named after the page"
  expect "$view: one item per colour" 'children=4 ' "$out"
  out=$($probe find "list item")
  expect "$view: the first swatch" '^list item "Butter 1, #FCE94F"' "$out"
  reject "$view: a column of the model as an item" '^list item "(#|hsl|[0-9]+, [0-9]+)' "$out"
  no_unnamed "the $view view"
  # The arrows move the focus and the selection; the events name the swatch moved to.
  out=$($probe keys Home "$next" "$next")
  expect "$view: focus on the next swatch" 'state-changed:focused list item "Butter 2, #EDD400"' "$out"
  expect "$view: the selection names the swatch" 'state-changed:selected list item "Butter 3, #C4A000"' "$out"
  reject "$view: an event for the unnamed list" 'focused list ""' "$out"
done
$probe do Press "menu item" "Details" || fail "no Details command"
no_unnamed "the Details view"

# ---- the picker -------------------------------------------------------------------------------
# The field and the bar are sliders with a value; the arrows raise value events, the colour
# they reach is their description, and the preview's name follows.
for slider in "Color field" "Saturation"; do
  out=$($probe find slider "$slider") || fail "the picker's $slider is no slider"
  expect "$slider has a value" 'interfaces=.*Value.* value=[0-9]+ \[0\.\.(240|255)\]' "$out"
  $probe do SetFocus slider "$slider"
  out=$($probe keys Left)
  expect "$slider: a value event" "event object:(value-changed|property-change:accessible-value) slider \"$slider\"" "$out"
  expect "$slider: the colour reached" "accessible-description slider \"$slider\" description=\"#[0-9A-F]{6}\"" "$out"
  expect "$slider: the preview's new colour" 'accessible-name image "Preview, #[0-9A-F]{6}"' "$out"
done
no_unnamed "the picker"
xdotool windowfocus --sync "$main"

# ---- the dropper ------------------------------------------------------------------------------
# The colour under the lens and the position are text that follows the lens; a pick adds
# the colour, which the list names.
$probe do Press "menu item" "Large Icons"
$probe do SetFocus list "Tango Icons"
xdotool key F12
wait_until "the dropper" $probe find label "#[0-9A-F]{6}"  # the colour under the lens
no_unnamed "the dropper"
expect "the position as text" '^label "[0-9]+, [0-9]+"' "$($probe find label ".+")"
out=$($probe keys Right space Escape)
expect "the position follows the lens" 'accessible-name label "[0-9]+, [0-9]+"' "$out"
# Space picks: the count says one more; the lens closes on the picked swatch, named.
expect "a pick is announced" 'accessible-name label "Total 5 Colors"' "$out"
expect "the picked swatch takes the focus" 'state-changed:focused list item "#[0-9A-F]{6}"' "$out"

# ---- the contrast table --------------------------------------------------------------------
open_box "Contrast Table.*" "^Contrast Table"
out=$($probe find "table cell" ".*")
# Butter 1 (#FCE94F) on Butter 3 (#C4A000): 1.93:1, below every level.
expect "the contrast table's cells say the level" '^table cell "1\.[0-9]{2}, Fail"' "$out"
no_unnamed "the contrast table"
out=$($probe keys Right)
expect "the arrows name the cell" 'state-changed:focused table cell "[0-9.]+, ' "$out"
close_box "^Contrast Table"
# ---- the About box --------------------------------------------------------------------------
open_box "About" "^About Varnel Palette"
no_unnamed "the About box"
expect "the home page is a link to press" '^link ".+" .*actions=Press' "$($probe find link ".+")"
expect "Donate is a button to press" '^push button "Donate" .*actions=Press' "$($probe find "push button" "Donate")"
out=$($probe keys Tab Tab Tab Tab)
expect "Tab reaches OK" 'state-changed:focused push button "OK"' "$out"
expect "Tab reaches Donate" 'state-changed:focused push button "Donate"' "$out"
close_box "^About Varnel Palette"
stop_program

# ---- the Korean window -------------------------------------------------------------------------
# The same names in Korean, Qt's own buttons included (the picker dock's Close, the tab bar's
# scroll arrows), which Qt names in the language of the moment it makes them.
SETTINGS="Language=Korea" start_program "$E2E_DATA/palette.gpl"
no_unnamed "the Korean main window"
expect "the pages' holder in Korean" '^filler "팔레트"' "$($probe find filler "팔레트")"
expect "the swatches in Korean" '^list item "Butter 1, #FCE94F"' "$($probe find "list item")"
out=$($probe find "push button" ".*")
reject "Qt's buttons left in English" '^push button "(Close|Float|Scroll Left|Scroll Right)"' "$out"
expect "the dock's Close in Korean" '^push button "닫기"' "$out"
echo "PASS"
