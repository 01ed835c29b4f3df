#!/usr/bin/env bash
# The dropper on a real Wayland desktop of two outputs, scale 1 and scale 2: the window is
# known to the compositor by the program's app id; F12 in the main window opens one dropper
# window on each output, covering it, each showing its output's picture in that output's device
# pixels (pixel for pixel what the compositor's own screenshot shows, the one-device-pixel
# stripes too); Escape closes them all. Run by with-sway.sh.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

settings Language=English
start_program
windows | jq -e 'select(.name | startswith("Varnel Palette")) | .app_id == "io.github.varnel.Palette"' >/dev/null ||
  fail "the main window's app id is not io.github.varnel.Palette"
shoot HEADLESS-1 desktop-1
shoot HEADLESS-2 desktop-2

# The pointer over the main window for the key, away from the parts compared below.
pointer_to 900 600
key F12
wait_until "the dropper's windows" window_count_is 3
droppers=$(windows | jq -sc 'map(select(.name | startswith("Varnel Palette") | not))')
# covered OUTPUT RECT: one dropper window on OUTPUT, and it covers RECT, the whole output.
covered() { jq -e "map(select(.output == \"$1\")) | length == 1 and .[0].rect == $2" <<<"$droppers" >/dev/null; }
covered HEADLESS-1 '{"x":0,"y":0,"width":1280,"height":800}' || fail "not one dropper covering HEADLESS-1: $droppers"
covered HEADLESS-2 '{"x":1280,"y":0,"width":640,"height":400}' || fail "not one dropper covering HEADLESS-2: $droppers"

# Each output shows, under its dropper, the picture taken when it opened. On the scale-2 output it
# is pixel for pixel what the compositor draws, the one-device-pixel stripes too. The portal
# makes one picture of all outputs at the largest scale, and enlarges the scale-1 output's part
# smoothly: there the edges and the stripes come blended, so what is compared is the blocks
# inside their edges, and that the stripes still alternate from one pixel to the next (a
# picture shown at the wrong scale would show two pixels of each). A pause for first frames.
sleep 0.5
shoot HEADLESS-1 dropper-1
shoot HEADLESS-2 dropper-2
for part in 200x100+100+100 300x100+100+300; do
  n=$(differing "$shots/desktop-2.png" "$shots/dropper-2.png" "$part")
  [[ "$n" == 0 ]] || fail "the dropper on HEADLESS-2 shows $n device pixels of $part otherwise than the desktop"
done
for part in 96x96+102+102 96x96+202+102 96x96+302+102; do
  n=$(differing "$shots/desktop-1.png" "$shots/dropper-1.png" "$part")
  [[ "$n" == 0 ]] || fail "the dropper on HEADLESS-1 shows $n pixels of the block $part otherwise than the desktop"
done
a=$(pixel "$shots/dropper-1.png" 200 350) b=$(pixel "$shots/dropper-1.png" 201 350) c=$(pixel "$shots/dropper-1.png" 202 350)
[[ "$a" != "$b" && "$a" == "$c" ]] || fail "the stripes on HEADLESS-1 do not alternate pixel by pixel: $a $b $c"

key Escape
wait_until "Escape to close every dropper window" window_count_is 1
echo "Wayland dropper: ok"
