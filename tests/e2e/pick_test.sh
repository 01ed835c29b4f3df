#!/usr/bin/env bash
# `varnel-palette --pick` from a script: the dropper opens without the main window, the
# colours picked are printed and appended to a palette file, and closing with nothing picked
# exits 1. Run by with-xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/picture.sh"
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots" "$XDG_CONFIG_HOME/VarnelPalette"

convert -size 80x80 xc:'rgb(200,10,20)' xc:'rgb(30,40,250)' +append "$E2E_WORK/blocks.png"
display -geometry +100+100 "$E2E_WORK/blocks.png" &
viewer=$!
trap 'kill "$viewer" 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --name '^ImageMagick' > /dev/null
for _ in $(seq 100); do
  import -window root "$shots/pick-before.png"
  [[ "$(pixel "$shots/pick-before.png" 220 140)" == "30,40,250" ]] && break
  sleep 0.1
done

# A palette file of the program's own with one page already in it.
palette="$E2E_WORK/scripted.xml"
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<Palette_Data>\r\n  <Palete Name="Old" Color="FFFFFF">\r\n    <Color Name="Kept" Color="00ff00"/>\r\n  </Palete>\r\n</Palette_Data>\r\n' > "$palette"

wait_for_dropper() {
  timeout 10 xdotool search --sync --onlyvisible --name 'Color Dropper|색상 검색' > /dev/null ||
    { echo "dropper did not open"; cat "$E2E_WORK/pick.err"; exit 1; }
  if xdotool search --onlyvisible --name '^Varnel Palette' > /dev/null; then echo "main window opened"; exit 1; fi
}

xdotool mousemove 140 140
"$E2E_BIN/varnel-palette" --pick --append "$palette" --page Web > "$E2E_WORK/pick.out" 2> "$E2E_WORK/pick.err" &
pick=$!
wait_for_dropper
sleep 0.3                            # a poll or two, so the lens is over the red block
xdotool key space                    # red
xdotool mousemove 220 140
for _ in $(seq 50); do import -window root "$shots/pick.png"; [[ "$(pixel "$shots/pick.png" 220 140)" == "30,40,250" ]] && break; sleep 0.1; done
sleep 0.3
xdotool click 1                      # blue
xdotool key Escape
rc=0
timeout 10 tail --pid="$pick" -f /dev/null || { echo "--pick did not exit"; exit 1; }
wait "$pick" || rc=$?
[[ $rc -eq 0 ]] || { echo "--pick exited $rc"; cat "$E2E_WORK/pick.err"; exit 1; }
[[ "$(cat "$E2E_WORK/pick.out")" == $'#C80A14\n#1E28FA' ]] || { echo "printed:"; cat "$E2E_WORK/pick.out"; exit 1; }
got=$("$E2E_BIN/varnel-palette-cli" list "$palette" | cut -f1,3,4 | tr '\t' ' ')
want=$'0 00FF00 Kept\n1 C80A14 #C80A14\n1 1E28FA #1E28FA'
[[ "$got" == "$want" ]] || { echo "appended:"; echo "$got"; exit 1; }

# With the clipboard option naming a template of the user's, each colour is printed through it.
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"
printf '[VarnelPalette]\nOptionClipboard=4\nOptionClipboardTemplate=Qt brace\n[CopyTemplates]\nCount=1\nName1=Qt brace\nText1=QColor({r}, {g}, {b}) {{{HEX}}}\n' > "$conf"
xdotool mousemove 140 140
"$E2E_BIN/varnel-palette" --pick > "$E2E_WORK/pick.out" 2> "$E2E_WORK/pick.err" &
pick=$!
wait_for_dropper
sleep 0.3
xdotool key space
xdotool key Escape
rc=0
wait "$pick" || rc=$?
[[ $rc -eq 0 && "$(cat "$E2E_WORK/pick.out")" == 'QColor(200, 10, 20) {C80A14}' ]] ||
  { echo "templated --pick: exit $rc, printed:"; cat "$E2E_WORK/pick.out"; exit 1; }
rm "$conf"

# Closed with nothing picked: nothing printed, exit 1, the file as it was.
before=$(md5sum < "$palette")
"$E2E_BIN/varnel-palette" --pick --append "$palette" > "$E2E_WORK/pick.out" 2> "$E2E_WORK/pick.err" &
pick=$!
wait_for_dropper
xdotool key Escape
rc=0
wait "$pick" || rc=$?
[[ $rc -eq 1 && ! -s "$E2E_WORK/pick.out" ]] || { echo "cancelled --pick: exit $rc, printed '$(cat "$E2E_WORK/pick.out")'"; exit 1; }
[[ "$(md5sum < "$palette")" == "$before" ]] || { echo "a cancelled pick changed the file"; exit 1; }

# A damaged file is refused before the dropper opens.
printf '<Palette_Data><Palete Name="x"' > "$E2E_WORK/damaged.xml"
rc=0
timeout 10 "$E2E_BIN/varnel-palette" --pick --append "$E2E_WORK/damaged.xml" > /dev/null 2> "$E2E_WORK/pick.err" || rc=$?
[[ $rc -eq 1 ]] && grep -q 'damaged.xml' "$E2E_WORK/pick.err" || { echo "damaged file: exit $rc"; cat "$E2E_WORK/pick.err"; exit 1; }
echo "pick: ok"
