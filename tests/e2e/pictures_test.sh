#!/usr/bin/env bash
# Pictures from outside the File menu open the dialog that makes a palette from them: given on
# the command line beside a swatch file (each picture its own dialog, in turn; a JPEG named
# .gpl is the picture it is), dropped from another program on a palette's view and on the
# window, and pasted from the clipboard (xclip owns it here) with Ctrl+Shift+V.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/drag.sh"

peer=
owner=
trap 'cleanup_program; for p in "$peer" "$owner"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null || true; done' EXIT

dialog_title='^(Palette from Image|이미지에서 팔레트 만들기)$'
dialog_window() { xdotool search --onlyvisible --name "$dialog_title" 2>/dev/null | head -1; }
dialog_open() { [[ -n "$(dialog_window)" ]]; }
dialog_count_is() { [[ $(xdotool search --onlyvisible --name "$dialog_title" 2>/dev/null | grep -c .) -eq $1 ]]; }
# The swatch list is the right part of the dialog. The picture, left of it, shows its colours
# sooner, so each picture has the colour looked for only at its left, away from the list.
swatches_shown() {
  import -window "$(dialog_window)" "$E2E_WORK/dialog.png" &&
    convert "$E2E_WORK/dialog.png" -gravity East -crop 40%x100%+0+0 +repage -depth 8 txt:"$E2E_WORK/dialog.txt" &&
    grep -q "$1" "$E2E_WORK/dialog.txt"
}

# wait_dialog SWATCH: the one picture dialog, focused, once its swatches (SWATCH, as #RRGGBB,
# among them) show.
wait_dialog() {
  wait_until "the picture dialog" dialog_open
  dialog_count_is 1 || fail "more than one picture dialog"
  xdotool windowfocus --sync "$(dialog_window)"
  wait_until "the swatch $1" swatches_shown "$1"
}
# close_dialog KEY: Return (OK is the default button) or Escape; waits for that dialog to go,
# as the next picture's may open at once.
window_gone() { ! xdotool search --onlyvisible --name "$dialog_title" 2>/dev/null | grep -qx "$1"; }
close_dialog() {
  local dialog
  dialog=$(dialog_window)
  xdotool key "$1"
  wait_until "the dialog to close" window_gone "$dialog"
}
take_dialog() { close_dialog Return; }
cancel_dialog() { close_dialog Escape; }

files=$E2E_WORK/files
mkdir -p "$files"
# Four flat colours, half, a quarter, a sixth and a twelfth of the picture: the palette is
# those four, largest share first.
convert -size 60x80 xc:'#C80A14' -size 30x80 xc:'#1E28FA' -size 20x80 xc:'#F0D020' -size 10x80 xc:'#20A040' \
  +append "$files/blocks.png"
blocks="C80A14 1E28FA F0D020 20A040"
convert -size 60x60 xc:'#3060C0' -size 30x60 xc:white +append "$files/photo.jpg"
cp "$files/photo.jpg" "$files/mislabelled.gpl"
# A JPEG's flat colour comes back as the decoder rounds it: the command line's palette of the
# same picture, read by the same readers, says which.
"$E2E_BIN/varnel-palette-cli" extract "$files/photo.jpg" "$E2E_WORK/photo.xml"
photo="#$("$E2E_BIN/varnel-palette-cli" list "$E2E_WORK/photo.xml" | head -1 | cut -f3)"
cp "$E2E_DATA/palette.gpl" "$files/"

# --- on the command line: each picture in turn, the swatch file imported between -----------
start_program "$files/blocks.png" "$files/palette.gpl" "$files/mislabelled.gpl"
wait_dialog '#C80A14'
shoot picture-from-command-line
take_dialog
# The JPEG named .gpl opens next, as a picture.
wait_dialog "$photo"
cancel_dialog
dialog_open && fail "a third picture dialog opened"
save_as "$E2E_WORK/cli"
[[ $(page_names "$E2E_WORK/cli.xml" | paste -sd,) == "Palette 1,blocks.png,Tango Icons" ]] ||
  fail "pages: $(page_names "$E2E_WORK/cli.xml" | paste -sd,)"
[[ $(colours_of "$E2E_WORK/cli.xml" blocks.png | paste -sd' ') == "$blocks" ]] ||
  fail "picture colours: $(colours_of "$E2E_WORK/cli.xml" blocks.png | paste -sd' ')"
stop_program

# --- dropped from another program: on the palette's view, then on the window ---------------
printf 'file://%s\r\n' "$files/blocks.png" >"$E2E_WORK/blocks.uri"
printf 'file://%s\r\n' "$files/photo.jpg" >"$E2E_WORK/photo.uri"
start_program
xdotool windowmove "$main" 300 150
start_peer text/uri-list "$E2E_WORK/blocks.uri" text/uri-list "$E2E_WORK/photo.uri"
drag_from_peer 1 450 300
wait_dialog '#C80A14'
shoot picture-dropped-on-view
take_dialog
drag_from_peer 2 300 490          # the status bar: the window takes it
wait_dialog "$photo"
shoot picture-dropped-on-window
cancel_dialog
wait_until "the peer to end" bash -c "! kill -0 $peer 2>/dev/null"
peer=
save_as "$E2E_WORK/dropped"
[[ $(page_names "$E2E_WORK/dropped.xml" | paste -sd,) == "Palette 1,blocks.png" ]] ||
  fail "pages: $(page_names "$E2E_WORK/dropped.xml" | paste -sd,)"
[[ $(colours_of "$E2E_WORK/dropped.xml" blocks.png | paste -sd' ') == "$blocks" ]] ||
  fail "dropped picture colours: $(colours_of "$E2E_WORK/dropped.xml" blocks.png | paste -sd' ')"

# --- pasted: a picture on the clipboard with no colour text ---------------------------------
xclip -quiet -selection clipboard -t image/png -i "$files/blocks.png" 2>/dev/null &
owner=$!
wait_until "the clipboard" bash -c "xclip -o -selection clipboard -t TARGETS | grep -qx image/png"
xdotool windowfocus --sync "$main"
xdotool key ctrl+shift+v
wait_dialog '#C80A14'
shoot picture-pasted
take_dialog
# The document is bound to the file saved above now: Ctrl+S writes it without a question.
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
wait_until "the saved page" grep -q 'Palete Name="Clipboard image"' "$E2E_WORK/dropped.xml"
[[ $(page_names "$E2E_WORK/dropped.xml" | paste -sd,) == "Palette 1,blocks.png,Clipboard image" ]] ||
  fail "pages: $(page_names "$E2E_WORK/dropped.xml" | paste -sd,)"
[[ $(colours_of "$E2E_WORK/dropped.xml" 'Clipboard image' | paste -sd' ') == "$blocks" ]] ||
  fail "pasted picture colours: $(colours_of "$E2E_WORK/dropped.xml" 'Clipboard image' | paste -sd' ')"
stop_program
echo "PASS"
