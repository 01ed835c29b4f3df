# Sourced by the end-to-end scripts of the desktop integration (files, clipboard, drops):
# starting and stopping the program, its boxes and dialogs, and reading what it saved.
source "$(dirname "${BASH_SOURCE[0]}")/popups.sh"

E2E_DATA=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/desktop" && pwd)
log=$E2E_WORK/program.log
pid=
main=

fail() {
  echo "FAIL: $*"
  import -window root "$E2E_WORK/failure.png" 2>/dev/null || true
  [[ -n "${E2E_KEEP:-}" ]] && cp "$E2E_WORK/failure.png" "$E2E_KEEP/" 2>/dev/null || true
  cat "$log" 2>/dev/null || true
  exit 1
}
cleanup_program() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup_program EXIT

# wait_until DESCRIPTION COMMAND...: polls an observable condition for up to 20 s.
wait_until() {
  local what=$1; shift
  for _ in $(seq 400); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# The program's windows, oldest first: the main window is made before any box it shows.
windows() { xdotool search --onlyvisible --name '^Varnel Palette' 2>/dev/null | sort -n || true; }
window_count_is() { [[ $(windows | grep -c .) -eq $1 ]]; }
process_gone() { ! kill -0 "$pid" 2>/dev/null; }

# shoot NAME: keeps a picture of the screen when E2E_KEEP names a folder.
shoot() { [[ -n "${E2E_KEEP:-}" ]] && import -window root "$E2E_KEEP/$1.png" 2>/dev/null || true; }

# start_program ARGS...: starts the program with fresh settings (the lines of $SETTINGS, if
# any) and waits for its window.
start_program() {
  rm -rf "$XDG_CONFIG_HOME/VarnelPalette"
  mkdir -p "$XDG_CONFIG_HOME/VarnelPalette"
  printf '[VarnelPalette]\n%s\n' "${SETTINGS:-}" >"$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
  resume_program "$@"
}

# resume_program ARGS...: starts the program on the settings as they are (none at a first
# start, or what its last run left) and waits for its window.
resume_program() {
  "$E2E_BIN/varnel-palette" "$@" >"$log" 2>&1 &
  pid=$!
  wait_until "the main window" xdotool search --onlyvisible --name '^Varnel Palette'
  main=$(windows | head -1)
  xdotool windowfocus --sync "$main"
}

stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# The box or dialog in front of the main window, focused for the keyboard: with no window
# manager, nothing gives a new window the focus.
focus_box() {
  wait_until "a box" window_count_is 2
  box=$(windows | grep -v "^$main\$" | head -1)
  xdotool windowfocus --sync "$box"
}

back_to_main() {
  wait_until "the box to close" window_count_is 1
  xdotool windowfocus --sync "$main"
}

# save_as NAME: Ctrl+S on a document bound to no file asks for a name; waits for NAME.xml.
save_as() {
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+s
  focus_box
  xdotool type "$1"
  xdotool key Return
  back_to_main
  wait_until "the saved file" test -s "$1.xml"
}

# page_names FILE: the palettes of a saved file, one name a line.
page_names() { sed -n 's/^ *<Palete Name="\([^"]*\)".*/\1/p' "$1"; }
# colours_of FILE PAGE: the RRGGBB of a palette's colours, one a line.
colours_of() { sed -n "/<Palete Name=\"$2\"/,/<\\/Palete>/s/.* Color=\"\\([0-9A-F]*\\)\".*/\\1/p" "$1" | tail -n +2; }

# palette_xml NAME...: a palette file with one palette per name, each with a red colour.
palette_xml() {
  printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<Palette_Data>\r\n'
  for name in "$@"; do
    printf '  <Palete Name="%s" Color="FFFFFF">\r\n    <Color Name="Red" Color="FF0000"/>\r\n  </Palete>\r\n' "$name"
  done
  printf '</Palette_Data>\r\n'
}
