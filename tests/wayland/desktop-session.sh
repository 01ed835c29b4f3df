#!/usr/bin/env bash
# The desktop itself, inside the D-Bus session that with-sway.sh made: sway and its outputs,
# pipewire, the portals and wayvnc; then the script. Not run on its own.
set -euo pipefail
script=$1
work=$WAYLAND_WORK
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
unset DISPLAY

pids=()
cleanup() {
  local p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
fail_start() { echo "SKIP: $1"; tail -n 20 "$2" 2>/dev/null || true; exit 77; }

# wait_for DESCRIPTION LOG COMMAND...: up to 10 s for a part of the desktop to come up.
wait_for() {
  local what=$1 log=$2; shift 2
  for _ in $(seq 200); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail_start "$what did not come up" "$log"
}

# Without a GPU the pointer is drawn into every screenshot, where a pick would find its own
# pixel: a cursor theme whose every cursor is one transparent pixel.
theme="$work/icons/varnel-none/cursors"
mkdir -p "$theme"
convert -size 1x1 xc:none "$work/none.png"
echo "1 0 0 $work/none.png" >"$work/none.cfg"
xcursorgen "$work/none.cfg" "$theme/default"
for name in left_ptr arrow pointer hand2 crosshair cross tcross text xterm ibeam wait watch progress \
  size_all all-scroll not-allowed grab grabbing openhand closedhand; do
  ln -s default "$theme/$name"
done
export XCURSOR_PATH="$work/icons" XCURSOR_THEME=varnel-none XCURSOR_SIZE=24

# What the outputs show, in each one's device pixels (1280x800 both): grey, with blocks of known
# colours to pick from and a field of stripes one device pixel wide, which a picture shown at
# the wrong scale would double or blend.
stripes() { convert -size 300x100 xc: -fx "i % 2 == 0 ? $1 : $2" "$work/stripes-$3.png"; }
stripes "#1040c0" "#e0d020" left
stripes "#c01060" "#20e0a0" right
convert -size 1280x800 xc:"rgb(128,128,128)" \
  -fill "rgb(200,10,20)" -draw "rectangle 100,100 199,199" -fill "rgb(10,180,40)" -draw "rectangle 200,100 299,199" \
  -fill "rgb(30,40,250)" -draw "rectangle 300,100 399,199" "$work/stripes-left.png" -geometry +100+300 -composite \
  "$work/left.png"
convert -size 1280x800 xc:"rgb(128,128,128)" \
  -fill "rgb(250,200,0)" -draw "rectangle 100,100 199,199" -fill "rgb(120,30,160)" -draw "rectangle 200,100 299,199" \
  "$work/stripes-right.png" -geometry +100+300 -composite "$work/right.png"

cat >"$work/sway.conf" <<CONF
xwayland disable
output HEADLESS-1 mode 1280x800 position 0 0 scale 1
output HEADLESS-2 mode 1280x800 position 1280 0 scale 2
seat seat0 xcursor_theme varnel-none 24
default_border none
focus_follows_mouse no
# The main window floats in the first output's lower right, clear of the blocks and stripes.
for_window [app_id="io.github.varnel.Palette" title="^Varnel Palette"] floating enable, resize set 640 380, move position 620 360
output HEADLESS-1 bg $work/left.png stretch
output HEADLESS-2 bg $work/right.png stretch
CONF

WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" \
  >"$work/sway.log" 2>&1 &
pids+=($!)
wait_for "sway" "$work/sway.log" compgen -G "$XDG_RUNTIME_DIR/wayland-*.lock"
lockfile=$(compgen -G "$XDG_RUNTIME_DIR/wayland-*.lock" | head -1)
export WAYLAND_DISPLAY=$(basename "$lockfile" .lock)
export SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -1)
wait_for "sway's socket" "$work/sway.log" swaymsg -t get_version
swaymsg create_output >/dev/null
wait_for "the second output" "$work/sway.log" bash -c "swaymsg -t get_outputs | jq -e 'length == 2'"
dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR XDG_SESSION_TYPE \
  SWAYSOCK XCURSOR_PATH XCURSOR_THEME HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

# pipewire before the wlr portal, which leaves at start without it.
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
wait_for "pipewire" "$work/pipewire.log" compgen -G "$XDG_RUNTIME_DIR/pipewire-0"

wayvnc -u "$XDG_RUNTIME_DIR/vnc.sock" >"$work/wayvnc.log" 2>&1 &
pids+=($!)
wait_for "wayvnc's keyboard" "$work/wayvnc.log" bash -c "swaymsg -t get_inputs | jq -e 'any(.[]; .type == \"keyboard\")'"

export WAYLAND_PIDS="${pids[*]}"
bash ${WAYLAND_TRACE:+-x} "$script"
