# Sourced by the scripts that with-sway.sh runs: the program started on the Wayland desktop, its
# windows as the compositor sees them, keys, the pointer, and the compositor's own screenshots.
# The outputs: HEADLESS-1 at 0,0 (1280x800, scale 1) and HEADLESS-2 at 1280,0 (640x400 in the
# layout's pixels, 1280x800 device pixels, scale 2), both showing the pictures desktop-session.sh
# made.
work=$WAYLAND_WORK
log=$work/program.log
pid=
export QT_QPA_PLATFORM=wayland
shots="${E2E_SHOTS:-$work/shots}"
mkdir -p "$shots"

fail() {
  echo "FAIL: $*"
  grim "$work/failure.png" 2>/dev/null && [[ -n "${E2E_SHOTS:-}" ]] && cp "$work/failure.png" "$E2E_SHOTS/" 2>/dev/null
  echo "--- windows"; windows 2>/dev/null || true
  echo "--- program"; cat "$log" 2>/dev/null || true
  echo "--- desktop services"; tail -n 30 "$work/services.log" 2>/dev/null || true
  exit 1
}
stop_program() {
  [[ -n "$pid" ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
trap stop_program EXIT

# wait_until DESCRIPTION COMMAND...: polls an observable condition for up to 20 s.
wait_until() {
  local what=$1; shift
  for _ in $(seq 400); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# The program's windows as sway has them, one JSON object a line: app_id, name (the title),
# rect (in the layout's pixels), focused, and output.
windows() {
  swaymsg -t get_tree | jq -c '.nodes[] | .name as $output | .. | objects
    | select(.pid? != null and .app_id? != null) | {app_id, name, rect, focused, output: $output}'
}
window_count_is() { [[ $(windows | grep -c .) -eq $1 ]]; }

# settings LINE...: the program's settings for its next start.
settings() {
  mkdir -p "$XDG_CONFIG_HOME/VarnelPalette"
  printf '[VarnelPalette]\n' >"$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
  printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
}

# The desktop portal on the bus, as on a desktop that started it with the session: started on
# demand, it may take longer on a busy machine than the program gives a question about it (a
# version asked for), and the program would then take it for absent.
portal_up() {
  gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.DBus.Peer.Ping
}

# start_program ARGS...: the program with its main window up, on the first output.
start_program() {
  wait_until "the desktop portal" portal_up
  "$WAYLAND_BIN/varnel-palette" "$@" >"$log" 2>&1 &
  pid=$!
  wait_until "the main window" window_count_is 1
}

# key KEY...: keys pressed in the focused window, as xkb names them (F12, Escape, space, Right).
key() { wtype -P "$@" -p "$@"; }
# press_with MODIFIER KEY: KEY pressed while MODIFIER (shift, ctrl) is held.
press_with() { wtype -M "$1" -P "$2" -p "$2" -m "$1"; }

# pointer_to X Y: the pointer at X,Y of the layout. A set alone does not cross outputs: a
# move after it does.
pointer_to() {
  swaymsg -q seat seat0 cursor set "$(($1 - 1))" "$2"
  swaymsg -q seat seat0 cursor move 1 0
}
click() { swaymsg -q seat seat0 cursor press button1 && swaymsg -q seat seat0 cursor release button1; }

# shoot OUTPUT NAME: the compositor's own picture of OUTPUT, in its device pixels, as NAME.png.
shoot() { grim -o "$1" "$shots/$2.png"; }
# pixel FILE X Y: the colour at X,Y of a picture, as R,G,B.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# differing FILE FILE GEOMETRY: how many pixels of the part GEOMETRY (WxH+X+Y) of two pictures
# differ.
differing() {
  convert "$1" -crop "$3" +repage "$work/first-part.png"
  convert "$2" -crop "$3" +repage "$work/second-part.png"
  { compare -metric AE "$work/first-part.png" "$work/second-part.png" null: 2>&1 || true; } | sed "s/ .*//"
}
