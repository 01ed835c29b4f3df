#!/usr/bin/env bash
# The window follows the desktop's colour scheme: a stand-in Settings portal on a private
# session bus says "prefer dark" and the program starts dark; a change the portal announces
# while it runs turns it light and back; the command line and the environment force either
# scheme whatever the portal says. What is checked is what the screen shows: the colour of
# the empty page. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

bus_pid= portal_pid=
cleanup() {
  cleanup_program
  exec 7>&- 2>/dev/null || true
  [[ -n "$portal_pid" ]] && kill "$portal_pid" 2>/dev/null || true
  [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null || true
}
trap cleanup EXIT

# A bus that starts no installed service, so the desktop's own portal never answers on it.
dbus-daemon --config-file="$(dirname "$0")/../data/dbus/private-session.conf" --nofork --print-address=1 >"$E2E_WORK/bus" 2>"$E2E_WORK/bus.log" &
bus_pid=$!
wait_until "the session bus" test -s "$E2E_WORK/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_WORK/bus")

mkfifo "$E2E_WORK/portal.in"
"$E2E_BIN/varnel_settingsportal" 1 <"$E2E_WORK/portal.in" >"$E2E_WORK/portal.out" 2>&1 &
portal_pid=$!
exec 7>"$E2E_WORK/portal.in"
wait_until "the portal" grep -qx ready "$E2E_WORK/portal.out"

# The red channel of the empty page in the middle of the window's right half.
page_red() {
  local w h
  eval "$(xdotool getwindowgeometry --shell "$main")"
  w=$WIDTH h=$HEIGHT
  import -window "$main" -crop "1x1+$((w * 3 / 4))+$((h / 2))" -depth 8 txt:- | sed -n 's/^0,0: (\([0-9]*\),.*/\1/p'
}
page_is_dark() { local r; r=$(page_red); [[ -n "$r" && "$r" -lt 80 ]]; }
page_is_light() { local r; r=$(page_red); [[ -n "$r" && "$r" -gt 200 ]]; }

# The desktop prefers dark: the window starts dark.
start_program
wait_until "a dark page at start" page_is_dark
shoot colorscheme-dark

# The desktop turns light, then dark again, while the program runs.
echo 0 >&7
wait_until "the page turning light" page_is_light
shoot colorscheme-light
echo 1 >&7
wait_until "the page turning dark again" page_is_dark
stop_program

# Forced light on the dark desktop, by the command line.
start_program --color-scheme=light
wait_until "a light page when forced" page_is_light
stop_program

# Forced dark on a light desktop, by the environment; a change of the desktop leaves it.
echo 0 >&7
VARNEL_PALETTE_COLOR_SCHEME=dark start_program
wait_until "a dark page when forced" page_is_dark
echo 2 >&7
sleep 0.5  # nothing to wait for: the scheme must stay as it is
page_is_dark || fail "the forced scheme followed the desktop"
stop_program

# Dark chosen in the options, on a light desktop: the window starts dark; the command line
# still wins for its run.
SETTINGS=OptionColorScheme=2 start_program
wait_until "a dark page from the options" page_is_dark
stop_program
SETTINGS=OptionColorScheme=2 start_program --color-scheme=desktop
wait_until "the desktop's light page over the options" page_is_light
stop_program

# A value the program does not know is refused with a message, not taken for light or dark.
if "$E2E_BIN/varnel-palette" --color-scheme=purple >"$E2E_WORK/refused.log" 2>&1; then fail "purple accepted"; fi
grep -q "light, dark or desktop" "$E2E_WORK/refused.log" || fail "no message for a wrong scheme"
echo "colour scheme: ok"
