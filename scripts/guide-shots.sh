#!/usr/bin/env bash
# Takes the user guide's screenshots from the program itself, in Korean and in English, and
# writes them to docs/guide/images/<ko|en>/ as small PNGs cropped to the window shown.
#
#   scripts/guide-shots.sh [BINDIR]      (BINDIR: the built programs, build/bin by default)
#
# Runs the program under a private Xvfb server (the display number is the one Xvfb picks), with
# fresh settings in a temporary home, and drives it with xdotool as a user would: menus by
# their keys, dialogs by their shortcuts. Needs xvfb, xdotool and imagemagick
# (scripts/install-deps.sh). Rerun it after a change to a window, and commit the pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
out=$root/docs/guide/images
[[ -x "$bin/varnel-palette" ]] || { echo "no program at $bin/varnel-palette: build first"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
pid=
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -wr -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}
x_alive() { kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; }
start_x
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL= LC_MESSAGES=

# wait_until DESCRIPTION COMMAND...: polls an observable condition for up to 20 s.
wait_until() {
  local what=$1; shift
  for _ in $(seq 400); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "timed out waiting for $what"; cat "$work/program.log"; exit 1
}
visible() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -c . || true; }
more_visible_than() { (( $(visible) > $1 )); }
# settle: the window has painted once two captures in a row agree.
settle() {
  local a=$work/settle-a.png b=$work/settle-b.png
  import -window root "$a"
  for _ in $(seq 40); do
    sleep 0.15
    import -window root "$b"
    [[ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" == "0" ]] && return 0
    mv "$b" "$a"
  done
}

# A document of a few palettes, so that the windows show real colours.
palette_file() {
  cat <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<Palette_Data>
  <Palete Name="Brand" Color="FFFFFF">
    <Color Name="Ink" Color="1B2A41"/>
    <Color Name="Sky" Color="3A7BD5"/>
    <Color Name="Mint" Color="3FC1A5"/>
    <Color Name="Sun" Color="F2C14E"/>
    <Color Name="Coral" Color="F78154"/>
    <Color Name="Berry" Color="B4436C"/>
    <Color Name="Paper" Color="F4F1EA"/>
    <Color Name="Slate" Color="5D737E"/>
    <Color Name="Leaf" Color="55A630"/>
    <Color Name="Plum" Color="6A4C93"/>
    <Color Name="Red" Color="E63946"/>
    <Color Name="Green" Color="2A9D8F"/>
  </Palete>
  <Palete Name="Web" Color="FFFFFF">
    <Color Name="tomato" Color="FF6347"/>
    <Color Name="gold" Color="FFD700"/>
    <Color Name="teal" Color="008080"/>
    <Color Name="navy" Color="000080"/>
  </Palete>
  <Palete Name="Dark" Color="202020">
    <Color Name="Glow" Color="FFE066"/>
    <Color Name="Ice" Color="A8DADC"/>
  </Palete>
</Palette_Data>
EOF
}

# A small picture for the From Image dialog: bands of colour.
picture_file() {
  convert -size 240x160 gradient:'#3A7BD5-#F2C14E' \( -size 240x40 xc:'#B4436C' \) -append \
    \( -size 80x200 xc:'#3FC1A5' \) +append "$1"
}

start_program() {  # LANGUAGE [FILE]: Korea or English, and the file to open (the palette by default)
  # Xvfb has been seen to end while a client closed; the pictures go on on a new server.
  if ! x_alive; then
    echo "the X server ended (its log follows); starting another"
    cat "$work/xvfb.log"
    start_x
  fi
  rm -rf "$XDG_CONFIG_HOME/VarnelPalette"
  mkdir -p "$XDG_CONFIG_HOME/VarnelPalette"
  printf '[VarnelPalette]\nLanguage=%s\n' "$1" >"$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
  "$bin/varnel-palette" "${2:-$work/palette.xml}" >"$work/program.log" 2>&1 &
  pid=$!
  wait_until "the main window" xdotool search --onlyvisible --name '^Varnel Palette'
  main=$(xdotool search --onlyvisible --name '^Varnel Palette' | sort -n | head -1)
  xdotool windowsize --sync "$main" 820 560 windowmove --sync "$main" 0 0
  xdotool windowfocus --sync "$main"
  settle
}

stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# The windows of the program on screen, as "x y w h" lines.
geometries() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xdotool getwindowgeometry --shell "$w" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}
      END{if (w > 1 && h > 1) print x, y, w, h}'
  done
}

# shot NAME [WINDOW]: the window, or without one every window of the program together (the main
# window with its open menus), cropped from the screen and written small.
shot() {
  local name=$1 target=${2:-} box
  settle
  if [[ -n "$target" ]]; then
    box=$(xdotool getwindowgeometry --shell "$target" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}
      END{printf "%dx%d+%d+%d", w, h, x, y}')
  elif [[ $name == menu-* ]]; then
    box=$(geometries | grep -v "^0 0 " | awk 'NR==1{l=$1;r=$1+$3;b=$2+$4}
      {if($1<l)l=$1; if($1+$3>r)r=$1+$3; if($2+$4>b)b=$2+$4}
      END{l=(l>40?l-40:0); printf "%dx%d+%d+0", r-l+4, b+4, l}')
  else
    box=$(geometries | awk 'NR==1{l=$1;t=$2;r=$1+$3;b=$2+$4}
      {if($1<l)l=$1; if($2<t)t=$2; if($1+$3>r)r=$1+$3; if($2+$4>b)b=$2+$4}
      END{printf "%dx%d+%d+%d", r-l, b-t, l, t}')
  fi
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$box" +repage -strip -define png:compression-level=9 \
    -define png:compression-filter=5 "$out/$lang/$name.png"
  optimise "$out/$lang/$name.png"
  echo "$lang/$name.png ($box, $(stat -c %s "$out/$lang/$name.png") bytes)"
}

# optimise FILE: menus and dialogs, whose colours are few besides the edges of letters, are
# written with a palette of 256 (a third of the size, no visible change); a picture with the
# picker's gradients keeps its true colours, which a palette would band.
optimise() {
  if (( $(identify -format %k "$1") <= 10000 )); then
    convert "$1" -dither None -colors 256 -strip -define png:compression-level=9 PNG8:"$1.tmp" && mv "$1.tmp" "$1"
  fi
}

# menu N KEYS...: opens the N-th menu of the menu bar (0: File) and presses the keys in it.
menu() {
  local n=$1 before; shift
  xdotool windowfocus --sync "$main"
  before=$(visible)
  xdotool mousemove --window "$main" 20 9 click 1
  wait_until "a menu" more_visible_than "$before"
  # A menu reached by Right starts on its first enabled entry; the clicked one on none.
  if (( n > 0 )); then xdotool key --delay 60 $(printf 'Right %.0s' $(seq "$n")); else xdotool key Down; fi
  (( $# > 0 )) && xdotool key --delay 60 "$@"
  sleep 0.3
}
close_menus() { xdotool key Escape Escape Escape; sleep 0.2; }

# dialog NAME KEYS-THAT-OPEN-IT...: the new window the keys open, shot, then closed with Escape
# (or the key in $close: the Options dialog takes no Escape, so it is closed by its OK).
dialog() {
  local name=$1 before box; shift
  before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -n)
  "$@"
  wait_until "the $name window" new_window "$before"
  box=$(new_window "$before")
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  shot "$name" "$box"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key "${close:-Escape}"
  wait_until "the $name window to close" gone "$box"
  xdotool windowfocus --sync "$main"
}
new_window() {
  comm -13 <(echo "$1") <(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -n) | grep . | head -1
}
# select_two: the first two colours of the palette, as a click and a Ctrl+click.
select_two() {
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" 250 95 click 1 keydown ctrl mousemove --window "$main" 330 95 click 1 keyup ctrl
  sleep 0.3
}

gone() { ! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }

palette_file >"$work/palette.xml"
picture_file "$work/picture.png"

for lang in ko en; do
  mkdir -p "$out/$lang"
  language=English
  [[ $lang == ko ]] && language=Korea

  # The main window and its menus; the colour picker is docked at the left.
  start_program "$language"
  shot main-window
  xdotool key ctrl+a; sleep 0.2
  menu 0; shot menu-file; close_menus
  menu 1; shot menu-edit; close_menus
  menu 1 Down Down Down Down Down Down Down Right; shot menu-sort; close_menus
  menu 2; shot menu-view; close_menus
  menu 2 Down Down Down Down Right; shot menu-simulate; close_menus
  menu 2 Up Right; shot menu-columns; close_menus
  menu 3; shot menu-tools; close_menus
  menu 4; shot menu-help; close_menus
  # The colour pop-up menu with its Copy As submenu.
  xdotool mousemove --window "$main" 250 95 click 3; sleep 0.4
  xdotool key Down Down Down Right; sleep 0.4; shot menu-copy-as; close_menus
  # The filter bar, typed into.
  xdotool windowfocus --sync "$main"; xdotool key ctrl+f; sleep 0.3; xdotool type "r"; shot filter-bar
  xdotool key Escape; sleep 0.3
  # The Details view, with one colour selected.
  xdotool mousemove --window "$main" 250 95 click 1; sleep 0.2
  menu 2 Up Up Return; sleep 0.3; shot report-view
  menu 2 Down Down Down Down Down Return; sleep 0.3

  close=Return dialog options menu 3 Up Return
  dialog about menu 4 Up Return
  dialog contrast-table menu 3 Down Down Down Return
  select_two
  dialog blend menu 3 Down Down Down Return
  select_two
  dialog check-page menu 3 Down Down Down Down Down Return
  stop_program

  # The contrast panel docked beside the palette, comparing the two selected colours.
  start_program "$language"
  select_two
  menu 2 Down Down Down Return; sleep 0.5; shot contrast-panel
  stop_program

  # A picture named on the command line opens in the From Image dialog (File > Import >
  # From Image would ask for it in a file dialog first).
  start_program "$language" "$work/picture.png"
  wait_until "the From Image window" new_window "$main"
  box=$(new_window "$main"); sleep 1; shot from-image "$box"
  stop_program

  # The dropper over the window.
  start_program "$language"
  xdotool mousemove 300 300
  before=$(visible); xdotool key F12; wait_until "the dropper" more_visible_than "$before"
  sleep 0.5; xdotool mousemove 412 96; sleep 0.7
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop 480x320+180+0 +repage -strip -define png:compression-level=9 "$out/$lang/dropper.png"
  optimise "$out/$lang/dropper.png"
  echo "$lang/dropper.png"
  xdotool key Escape; sleep 0.3
  stop_program
done
