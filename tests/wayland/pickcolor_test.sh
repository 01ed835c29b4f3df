#!/usr/bin/env bash
# The desktop's own picker on a real Wayland desktop: with quick pick chosen in the options, F12
# asks the PickColor portal (the wlr backend, which runs slurp for a point), and the pixel clicked
# on the scale-1 output is added to the palette, saved with Ctrl+S. Run by with-sway.sh.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

out=$work/picked.xml
settings Language=English OptionQuickPick=TRUE "LastFile=$out"
start_program
pointer_to 900 600
key F12
# slurp crashes on a seat whose keyboard has no keymap, as after any wtype ends: a keyboard held
# while it runs.
wtype -k Shift_L -s 8000 &
holder=$!
wait_until "the desktop's picker (slurp)" pgrep -u "$(id -u)" -x slurp
sleep 0.3
pointer_to 150 150   # the red block
click
wait_until "the picker to end" bash -c "! pgrep -u $(id -u) -x slurp"
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
sleep 0.3
press_with ctrl s
wait_until "the saved palette" grep -q 'Color="C80A14"' "$out"
grep -c '<Color ' "$out" | grep -qx 1 || fail "not one colour saved: $(cat "$out")"
echo "Wayland PickColor: ok"
