#!/usr/bin/env bash
# `varnel-palette --pick` on a real Wayland desktop of two outputs, scale 1 and scale 2: picks
# with Space and a click on both outputs, Shift+arrows stepping one device pixel of the scale-2
# output (half a pixel of the layout), Escape ending the run; the colours are printed, and stay
# on the desktop's clipboard after the program has gone (a Wayland selection dies with the
# client that set it), read back with wl-paste; where wl-copy, which keeps them there, cannot be
# found, the picks are still printed and a line says that they are not on the clipboard. Run by
# with-sway.sh.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

droppers_open() { window_count_is 2 && ! windows | grep -q '"name":"Varnel Palette'; }

settings Language=English
wait_until "the desktop portal" portal_up
"$WAYLAND_BIN/varnel-palette" --pick >"$work/pick.out" 2>"$log" &
pid=$!
wait_until "a dropper window on each output" droppers_open

pointer_to 150 150   # the red block of the first output
sleep 0.2
key space
pointer_to 250 150   # its green block
sleep 0.2
click
# The second output's pixels: layout x = 1280 + device x / 2, y = device y / 2.
pointer_to 1350 75   # its yellow block
sleep 0.2
key space
# The first of its stripes, one device pixel each: device 100,350 is the first colour, 101 the
# second, 102 the first again.
pointer_to 1330 175
sleep 0.2
key space
press_with shift Right
key space
press_with shift Right
key space
press_with shift Left
key space
key Escape

timeout 10 tail --pid="$pid" -f /dev/null || fail "--pick did not end on Escape"
rc=0
wait "$pid" || rc=$?
pid=
[[ $rc -eq 0 ]] || fail "--pick exited $rc"
want=$'#C80A14\n#0AB428\n#FAC800\n#C01060\n#20E0A0\n#C01060\n#20E0A0'
[[ "$(cat "$work/pick.out")" == "$want" ]] || fail "--pick printed $(tr '\n' ' ' <"$work/pick.out"), not ${want//$'\n'/ }"

# The program has gone; its picks are still on the clipboard, for the next program to paste.
clipboard=$(timeout 5 wl-paste --no-newline 2>&1) || true
[[ "$clipboard" == "$want" ]] || fail "the clipboard holds '$clipboard' after --pick ended"
# Without wl-copy: the picks printed all the same, and the clipboard's loss told.
wl-copy --clear
PATH=/nonexistent "$WAYLAND_BIN/varnel-palette" --pick >"$work/pick.out" 2>"$log" &
pid=$!
wait_until "a dropper window on each output" droppers_open
pointer_to 150 150
sleep 0.2
key space
key Escape
rc=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "--pick did not end on Escape"
wait "$pid" || rc=$?
pid=
[[ $rc -eq 0 && "$(cat "$work/pick.out")" == "#C80A14" ]] || fail "--pick without wl-copy: exit $rc, printed $(cat "$work/pick.out")"
grep -q "not left on the clipboard.*wl-copy" "$log" || fail "--pick without wl-copy did not say the clipboard holds nothing"
echo "Wayland --pick: ok"
