# Sourced by the end-to-end scripts: waiting for pop-up menus instead of sleeping.
# A menu is a window of its own that appears when it opens, so the keys meant for it are
# sent only once it is there; under load a fixed pause is not enough.

# The number of windows on screen now.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -c . || true; }

# click_for_popup CLICK-ARGS...: clicks (xdotool mousemove ... click N) and waits up to 10 s
# until one more window is visible than before the click.
click_for_popup() {
  local before
  before=$(visible_windows)
  xdotool "$@"
  for _ in $(seq 200); do
    (( $(visible_windows) > before )) && return 0
    sleep 0.05
  done
  echo "no pop-up menu appeared after: xdotool $*"
  return 1
}

# wait_windows N: waits up to 10 s until at least N windows are visible.
wait_windows() {
  for _ in $(seq 200); do
    (( $(visible_windows) >= $1 )) && return 0
    sleep 0.05
  done
  echo "expected $1 windows on screen"
  return 1
}
