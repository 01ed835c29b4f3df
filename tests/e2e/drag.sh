# Sourced by the end-to-end scripts that drop things on the program from another program
# (dragpeer, under the same X server). Uses $peer, $main and the helpers of desktop.sh.

# start_peer TYPE FILE...: dragpeer, which drags the next FILE as its TYPE at each press. One
# peer does every drag: a program that takes a drop keeps track of the source's windows.
start_peer() {
  "$E2E_BIN/varnel_dragpeer" source "$@" >"$E2E_WORK/peer.log" 2>&1 &
  peer=$!
  wait_until "the drag source" xdotool search --onlyvisible --name '^drag source$'
  sleep 0.5
}
drops_done() { [[ $(grep -c '^dropped' "$E2E_WORK/peer.log") -ge $1 ]]; }

# drag_from_peer N X Y: the peer's Nth drag, onto the main window's point X, Y; fails when the
# window refused it.
drag_from_peer() {
  drag 60 60 "$2" "$3" --window "$main"
  wait_until "drag $1 to end" drops_done "$1"
  [[ $(grep '^dropped' "$E2E_WORK/peer.log" | sed -n "$1p") =~ ^dropped\ [12]$ ]] ||
    fail "drop $1 was refused: $(cat "$E2E_WORK/peer.log")"
}

# drag FROM_X FROM_Y TO_X TO_Y [--window W]: a press at FROM (screen), moves in steps, a
# release at TO (in W when given).
drag() {
  local fx=$1 fy=$2 tx=$3 ty=$4; shift 4
  local ox=0 oy=0
  if [[ ${1:-} == --window ]]; then
    eval "$(xdotool getwindowgeometry --shell "$2")"
    ox=$X oy=$Y
  fi
  xdotool mousemove "$fx" "$fy" mousedown 1
  sleep 0.1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((fx + (ox + tx - fx) * step / 10)) $((fy + (oy + ty - fy) * step / 10))
    sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1
}
