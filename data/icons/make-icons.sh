#!/usr/bin/env bash
# Renders the program icon (the same drawing as varnel-palette.svg) to PNG in the usual sizes
# with ImageMagick's own drawing primitives, so no SVG renderer is needed. Run by hand after
# changing the drawing; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
draw=(
  -fill '#2E3440' -draw 'roundrectangle 8,8 247,247 40,40'
  -fill '#E63946' -draw 'roundrectangle 32,32 87,87 10,10'
  -fill '#F4A261' -draw 'roundrectangle 100,32 155,87 10,10'
  -fill '#E9C46A' -draw 'roundrectangle 168,32 223,87 10,10'
  -fill '#2A9D8F' -draw 'roundrectangle 32,100 87,155 10,10'
  -fill '#FFFFFF' -draw 'roundrectangle 100,100 155,155 10,10'
  -fill '#457B9D' -draw 'roundrectangle 168,100 223,155 10,10'
  -fill '#8338EC' -draw 'roundrectangle 32,168 87,223 10,10'
  -fill '#06D6A0' -draw 'roundrectangle 100,168 155,223 10,10'
  -fill '#1D3557' -stroke '#FFFFFF' -strokewidth 4 -draw 'roundrectangle 170,170 221,221 9,9'
)
convert -size 256x256 xc:none "${draw[@]}" png32:varnel-palette-256.png
for size in 16 22 24 32 48 64 128; do
  convert varnel-palette-256.png -resize ${size}x${size} png32:varnel-palette-${size}.png
done
