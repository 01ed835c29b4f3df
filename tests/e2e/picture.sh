# Sourced by the dropper's end-to-end scripts: a picture shown on screen to pick from, and
# the program started beside it.

# pixel FILE X Y: the colour of one pixel of a screenshot as "R,G,B".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# show_picture_and_start PICTURE GEOMETRY: shows the picture at +X+Y, starts the program
# with the settings already written, and waits for both; sets viewer, app and win.
show_picture_and_start() {
  display -geometry "$2" "$1" &
  viewer=$!
  "$E2E_BIN/varnel-palette" > "$E2E_WORK/app.log" 2>&1 &
  app=$!
  trap 'kill "$app" "$viewer" 2>/dev/null || true' EXIT
  timeout 20 xdotool search --sync --name '^ImageMagick' > /dev/null
  win=$(timeout 20 xdotool search --sync --name '^Varnel Palette' | head -1)
  [[ -n "$win" ]] || { echo "main window did not appear"; cat "$E2E_WORK/app.log"; exit 1; }
  xdotool windowfocus --sync "$win"
}
