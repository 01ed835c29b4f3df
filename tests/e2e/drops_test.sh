#!/usr/bin/env bash
# Drops from other programs, played by dragpeer under the same X server: an .ase file dropped
# on the window imports one palette per group, a .gpl file dropped on a palette's view imports
# it too, application/x-color (as a GTK program drags a colour) and colour text dropped on
# the view join the palette; and colours dragged out to another program offer a .gpl file.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/drag.sh"

peer=
trap 'cleanup_program; [[ -n "$peer" ]] && kill "$peer" 2>/dev/null || true' EXIT

files=$E2E_WORK/files
mkdir -p "$files"
cp "$E2E_DATA/palette.gpl" "$files/"
palette_xml Warm Cool >"$files/groups.xml"
"$E2E_BIN/varnel-palette-cli" convert "$files/groups.xml" "$files/exchange.ase"
printf 'file://%s\r\n' "$files/exchange.ase" >"$E2E_WORK/ase.uri"
printf 'file://%s\r\n' "$files/palette.gpl" >"$E2E_WORK/gpl.uri"
printf '\x33\x33\x66\x66\x99\x99\xff\xff' >"$E2E_WORK/colour.bin"
printf 'rgb(250 10 20)\n#12a4e7\tSky\n' >"$E2E_WORK/colours.txt"

start_program
xdotool windowmove "$main" 300 150
start_peer text/uri-list "$E2E_WORK/ase.uri" text/uri-list "$E2E_WORK/gpl.uri" \
  application/x-color "$E2E_WORK/colour.bin" text/plain "$E2E_WORK/colours.txt"
# The status bar takes no drops itself: the window does.
drag_from_peer 1 300 490
shoot dropped-ase-file
# The middle of the palette's view.
drag_from_peer 2 450 300
drag_from_peer 3 450 300
drag_from_peer 4 450 300
shoot dropped-colours
wait_until "the peer to end" bash -c "! kill -0 $peer 2>/dev/null"
peer=

save_as "$E2E_WORK/dropped"
saved=$E2E_WORK/dropped.xml
[[ $(page_names "$saved" | paste -sd,) == "Warm,Cool,Tango Icons" ]] || fail "pages: $(page_names "$saved" | paste -sd,)"
[[ $(colours_of "$saved" "Tango Icons" | tail -3 | paste -sd' ') == "336699 FA0A14 12A4E7" ]] ||
  fail "dropped colours: $(colours_of "$saved" "Tango Icons" | paste -sd' ')"
grep -q 'Name="Sky" Color="12A4E7"' "$saved" || fail "the dropped name was not kept"

# Dragging the palette's colours out to another program, from the first swatch (the
# GIMP palette's first colour, #FCE94F) with all of them selected.
"$E2E_BIN/varnel_dragpeer" target >"$E2E_WORK/target.log" 2>&1 &
peer=$!
wait_until "the drop target" xdotool search --onlyvisible --name '^drop target$'
xdotool windowfocus --sync "$main"
xdotool key ctrl+a
import -window root "$E2E_WORK/screen.png"
read -r sx sy < <(convert "$E2E_WORK/screen.png" -depth 8 txt:- | grep -m1 '#FCE94F' | sed 's/^\([0-9]*\),\([0-9]*\):.*/\1 \2/')
[[ -n "${sx:-}" ]] || fail "the first swatch is not on the screen"
drag $((sx + 8)) $((sy + 8)) 60 60
wait_until "the drop to arrive" bash -c "! kill -0 $peer 2>/dev/null"
peer=
grep -qx 'format text/uri-list' "$E2E_WORK/target.log" || fail "no text/uri-list: $(cat "$E2E_WORK/target.log")"
grep -q '^file .*/Tango Icons.gpl$' "$E2E_WORK/target.log" || fail "no palette file: $(cat "$E2E_WORK/target.log")"
grep -qx 'GIMP Palette' "$E2E_WORK/target.log" || fail "not a GIMP palette: $(cat "$E2E_WORK/target.log")"
grep -q '^ 18 164 231	Sky' "$E2E_WORK/target.log" || fail "the dragged colours: $(cat "$E2E_WORK/target.log")"
stop_program
echo "PASS"
