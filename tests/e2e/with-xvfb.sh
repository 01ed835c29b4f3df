#!/usr/bin/env bash
# Runs one end-to-end script under a private Xvfb server: with-xvfb.sh SCRIPT BINDIR
# The display number is the one Xvfb chose itself, so parallel runs never collide.
set -euo pipefail
script=$1
bindir=$2
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# wait_display FILE LOG: the display number a server wrote to FILE.
wait_display() {
  for _ in $(seq 100); do
    [[ -s "$1" ]] && return 0
    sleep 0.05
  done
  echo "the X server did not start"; cat "$2"; exit 1
}

# -noreset: a server resets itself when its last client leaves, and a program started in
# that moment cannot connect; the scripts start and stop the program many times.
# A script with the line "# screens: two" gets two monitors side by side, 1280x800 and
# 1024x768, joined by Xinerama. Xvfb lays its screens over one another, so they come from
# Xephyr, which places them, shown inside an Xvfb server.
if grep -q '^# screens: two$' "$script"; then
  Xvfb -displayfd 3 -screen 0 2304x800x24 -nolisten tcp -noreset 3>"$work/host" 2>"$work/xvfb.log" &
  host_pid=$!
  wait_display "$work/host" "$work/xvfb.log"
  DISPLAY=":$(cat "$work/host")" Xephyr -displayfd 3 -noreset +xinerama -screen 1280x800 -screen 1024x768 -origin 1280,0 \
    -nolisten tcp 3>"$work/display" 2>"$work/xephyr.log" &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" "$host_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
  wait_display "$work/display" "$work/xephyr.log"
elif grep -q '^# screens: two monitors$' "$script"; then
  # The same two monitors as RandR monitors of one Xvfb screen, which Qt takes as two
  # screens: each can then have a ratio of its own (QT_SCREEN_SCALE_FACTORS), as Wayland
  # outputs do. Assigning the server's one output to the second takes it off the monitor
  # that covered the whole screen.
  Xvfb -displayfd 3 -screen 0 2304x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_display "$work/display" "$work/xvfb.log"
  DISPLAY=":$(cat "$work/display")" xrandr --setmonitor first 1280/338x800/211+0+0 none
  DISPLAY=":$(cat "$work/display")" xrandr --setmonitor second 1024/271x768/203+1280+0 screen
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_display "$work/display" "$work/xvfb.log"
fi

export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL= LC_MESSAGES=
export E2E_WORK="$work" E2E_BIN="$bindir"
bash ${E2E_TRACE:+-x} "$script"
