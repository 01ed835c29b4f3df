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
  # Mapped, not only made: the focus cannot be given to a window that is not yet viewable.
  timeout 20 xdotool search --sync --onlyvisible --name '^ImageMagick' > /dev/null
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnel Palette' | head -1)
  [[ -n "$win" ]] || { echo "main window did not appear"; cat "$E2E_WORK/app.log"; exit 1; }
  xdotool windowfocus --sync "$win"
}

# lens_on X Y: waits up to 10 s for the dropper's lens to be centred on the pointer at X,Y: it
# follows the pointer at its next poll, which a busy machine can put off well past a fixed pause.
lens_on() {
  local id X Y WIDTH HEIGHT SCREEN
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name 'Dropper|색상 검색' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
      (( X + WIDTH / 2 == $1 && Y + HEIGHT / 2 == $2 )) && return 0
    done
    sleep 0.05
  done
  echo "the lens did not come to $1,$2"
  return 1
}
