#!/usr/bin/env bash
# Files on the command line, as a terminal or a file manager's "Open With" gives them: a
# palette file opens as the document, swatch files import as new palettes (an .ase file one
# per group), and a file that cannot be read is reported while the others still open.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

files=$E2E_WORK/files
mkdir -p "$files"
cp "$E2E_DATA"/{swatches.aco,palette.gpl} "$files/"
palette_xml Alpha Beta >"$files/palettes.xml"
palette_xml Warm Cool >"$files/groups.xml"
"$E2E_BIN/varnel-palette-cli" convert "$files/groups.xml" "$files/exchange.ase"

"$E2E_BIN/varnel-palette" --help | grep -q '^Usage: varnel-palette \[OPTION\] \[FILE...\]$' || fail "--help names no FILE"

# --- a palette file opens as the document -------------------------------------------------
start_program "$files/palettes.xml"
wait_until "the file in the title" xdotool search --onlyvisible --name "^Varnel Palette \\[$files/palettes.xml\\]\$"
shoot opened-palette-file
stop_program

# --- swatch files import, one palette per file and per group --------------------------------
start_program "$files/palette.gpl" "$files/swatches.aco" "$files/exchange.ase"
save_as "$E2E_WORK/imported"
saved=$E2E_WORK/imported.xml
pages=$(page_names "$saved")
[[ $pages == $'Tango Icons\nswatches.aco\nWarm\nCool' ]] || fail "pages were: $pages"
grep -q 'Color Name="Butter 1"' "$saved" || fail "the GIMP palette's names were not kept"
shoot imported-swatch-files
stop_program

# --- a file that cannot be read is told, the others still open ------------------------------
start_program "$files/missing.gpl" "$files/palette.gpl"
focus_box
box_text_shot=$E2E_WORK/box.png
import -window "$box" "$box_text_shot"
shoot unreadable-file-message
xdotool key Return
back_to_main
save_as "$E2E_WORK/after-error"
[[ $(page_names "$E2E_WORK/after-error.xml") == 'Tango Icons' ]] || fail "the readable file did not open"
stop_program
echo "PASS"
