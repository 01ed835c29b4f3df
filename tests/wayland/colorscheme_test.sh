#!/usr/bin/env bash
# The colour scheme on a real Wayland desktop: the desktop's Settings portal (gtk's, reading the
# GNOME setting) says "prefer dark" and the window starts dark; the setting changed while the
# program runs turns it light and back. What is checked is what the compositor shows: the colour
# of the empty page. Run by with-sway.sh.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

# The red channel of the empty page, in the main window's right half.
page_red() {
  local rect x y
  rect=$(windows | jq -c 'select(.name | startswith("Varnel Palette")) | .rect')
  x=$(jq '.x + .width * 3 / 4 | floor' <<<"$rect") y=$(jq '.y + .height / 2 | floor' <<<"$rect")
  grim -o HEADLESS-1 "$work/scheme.png" && pixel "$work/scheme.png" "$x" "$y" | cut -d, -f1
}
page_is_dark() { local r; r=$(page_red); [[ -n "$r" && "$r" -lt 80 ]]; }
page_is_light() { local r; r=$(page_red); [[ -n "$r" && "$r" -gt 200 ]]; }

gsettings set org.gnome.desktop.interface color-scheme prefer-dark
settings Language=English
start_program
wait_until "a dark page at start" page_is_dark
shoot HEADLESS-1 colorscheme-dark
gsettings set org.gnome.desktop.interface color-scheme default
wait_until "the page turning light" page_is_light
shoot HEADLESS-1 colorscheme-light
gsettings set org.gnome.desktop.interface color-scheme prefer-dark
wait_until "the page turning dark again" page_is_dark
echo "Wayland colour scheme: ok"
