#!/usr/bin/env bash
# Colours copied in another program (xclip owns the clipboard here) pasted with Ctrl+Shift+V:
# colour text of several forms, then application/x-color as GTK and Qt programs put it, then
# a clipboard without colours, which is told. A colour selected in the program goes to the
# clipboard as text with application/x-color beside it.
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

owner=
trap 'cleanup_program; [[ -n "$owner" ]] && kill "$owner" 2>/dev/null || true' EXIT

# own_clipboard TYPE FILE: xclip serves FILE as TYPE until another program takes the clipboard.
own_clipboard() {
  [[ -n "$owner" ]] && kill "$owner" 2>/dev/null || true
  xclip -quiet -selection clipboard -t "$1" -i "$2" 2>/dev/null &
  owner=$!
  wait_until "the clipboard" bash -c "xclip -o -selection clipboard -t TARGETS | grep -qx '$1'"
}

SETTINGS=OptionClipboard=1 start_program   # a selected colour is copied in the HTML RGB form

printf '#12a4e7\nrgb(250 10 20)\n' >"$E2E_WORK/colours.txt"
own_clipboard UTF8_STRING "$E2E_WORK/colours.txt"
xdotool key ctrl+shift+v
shoot pasted-colour-text

# 16-bit red, green, blue and alpha in this machine's order (little-endian here): #336699.
printf '\x33\x33\x66\x66\x99\x99\xff\xff' >"$E2E_WORK/colour.bin"
own_clipboard application/x-color "$E2E_WORK/colour.bin"
xdotool key ctrl+shift+v

save_as "$E2E_WORK/pasted"
[[ $(colours_of "$E2E_WORK/pasted.xml" 'Palette 1' | paste -sd' ') == "12A4E7 FA0A14 336699" ]] ||
  fail "pasted colours: $(colours_of "$E2E_WORK/pasted.xml" 'Palette 1' | paste -sd' ')"

# Nothing that is a colour: a box says so, and nothing is added.
printf 'no colours in here\n' >"$E2E_WORK/words.txt"
own_clipboard UTF8_STRING "$E2E_WORK/words.txt"
xdotool key ctrl+shift+v
focus_box
shoot no-colours-message
xdotool key Return
back_to_main

# Selecting a colour copies it with its colour data.
xdotool key Home
wait_until "the copied colour" bash -c "xclip -o -selection clipboard | grep -qx '#12A4E7'"
xclip -o -selection clipboard -t TARGETS | grep -qx application/x-color || fail "no application/x-color on the clipboard"
[[ $(xclip -o -selection clipboard -t application/x-color | od -An -tx1 | tr -d ' \n') == 1212a4a4e7e7ffff ]] ||
  fail "colour data: $(xclip -o -selection clipboard -t application/x-color | od -An -tx1)"
stop_program
echo "PASS"
