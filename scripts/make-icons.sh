#!/usr/bin/env bash
# Draws the program's 36 tool-bar and menu images (16x16 PNG, ImageList1 order) with
# ImageMagick and writes the resource list. Run it after changing a picture; the PNGs
# and the .qrc are committed, so building never needs ImageMagick. Two sets are drawn from
# the same pictures: images/ for light windows, images/dark/ for dark ones, whose outlines
# are light and whose colours are lifted to stand out on a dark tool bar.
set -euo pipefail
out=$(cd "$(dirname "$0")/.." && pwd)/src/gui/resources

icon() {  # icon INDEX DRAW-ARGS...
  local n; n=$(printf '%02d' "$1"); shift
  convert -size 16x16 xc:none +antialias -strokewidth 1 "$@" -strip "PNG32:$dir/$n.png"
}

for scheme in light dark; do
paper='#FFFFFF'
yellow='#F2C14E'
if [ "$scheme" = light ]; then
  dir=$out/images
  ink='#303030'       # outlines
  blue='#2F6FC0'
  red='#D03030'
  green='#2E9E48'
else
  dir=$out/images/dark
  ink='#DCDCDC'
  blue='#5B9BE8'
  red='#F05A5A'
  green='#45C463'
fi
mkdir -p "$dir"

# 0 new: a blank page with a folded corner
icon 0 -stroke "$ink" -fill "$paper" -draw "polygon 3,1 10,1 13,4 13,14 3,14" -draw "line 10,1 10,4" -draw "line 10,4 13,4"
# 1 open: a folder
icon 1 -stroke "$ink" -fill "$yellow" -draw "polygon 1,3 6,3 7,5 14,5 14,13 1,13" -fill '#F7D98A' -draw "polygon 3,7 15,7 13,13 1,13"
# 2 save: a disk
icon 2 -stroke "$ink" -fill "$blue" -draw "rectangle 2,2 13,13" -fill "$paper" -draw "rectangle 4,2 11,6" -fill '#C8D4E6' -draw "rectangle 5,9 10,13"
# 3 save as: the disk with a pencil
icon 3 -stroke "$ink" -fill "$blue" -draw "rectangle 1,3 11,13" -fill "$paper" -draw "rectangle 3,3 9,6" -stroke "$ink" -fill "$yellow" -draw "polygon 10,10 14,6 15,7 11,11" -draw "point 9,12"
# 4 exit: an open door with an arrow
icon 4 -stroke "$ink" -fill '#A0703C' -draw "rectangle 2,1 9,14" -stroke "$red" -strokewidth 2 -draw "line 8,8 14,8" -strokewidth 1 -draw "line 12,5 15,8" -draw "line 12,11 15,8"
# 5 undo: a bent arrow to the left
icon 5 -stroke "$blue" -strokewidth 2 -fill none -draw "arc 3,4 14,14 180,360" -strokewidth 1 -fill "$blue" -draw "polygon 1,9 6,9 3.5,12"
# 6 cut: scissors
icon 6 -stroke "$ink" -fill none -draw "circle 4,12 4,14" -draw "circle 11,12 11,14" -stroke "$ink" -draw "line 5,10 11,1" -draw "line 10,10 4,1"
# 7 copy: two pages
icon 7 -stroke "$ink" -fill '#E6E6E6' -draw "rectangle 1,1 9,11" -fill "$paper" -draw "rectangle 5,4 14,14"
# 8 paste: a clipboard with a page
icon 8 -stroke "$ink" -fill '#B88A4A' -draw "rectangle 2,2 12,14" -fill '#C0C0C0' -draw "rectangle 5,1 9,3" -fill "$paper" -draw "rectangle 7,6 14,15"
# 9 delete: a red cross
icon 9 -stroke "$red" -strokewidth 3 -draw "line 3,3 12,12" -draw "line 12,3 3,12"
# 10 delete duplicates: two equal swatches, one crossed out
icon 10 -stroke "$ink" -fill "$blue" -draw "rectangle 1,1 8,8" -draw "rectangle 7,7 14,14" -stroke "$red" -strokewidth 2 -draw "line 8,8 14,14" -draw "line 14,8 8,14"
# 11 select all: a dotted frame around swatches
icon 11 -stroke "$ink" -fill none -draw "stroke-dasharray 2 1 path 'M 1,1 L 14,1 L 14,14 L 1,14 Z'" -stroke none -fill "$red" -draw "rectangle 4,4 7,7" -fill "$green" -draw "rectangle 8,4 11,7" -fill "$blue" -draw "rectangle 4,8 7,11" -fill "$yellow" -draw "rectangle 8,8 11,11"
# Palette pictures: a tab with three swatches, and a mark at the lower right.
palette=(-stroke "$ink" -fill "$paper" -draw "polygon 1,3 6,3 7,5 12,5 12,12 1,12" -stroke none -fill "$red" -draw "rectangle 3,7 4,10" -fill "$green" -draw "rectangle 6,7 7,10" -fill "$blue" -draw "rectangle 9,7 10,10")
# 12 palette add
icon 12 "${palette[@]}" -stroke "$green" -strokewidth 2 -draw "line 13,9 13,15" -draw "line 10,12 16,12"
# 13 palette delete
icon 13 "${palette[@]}" -stroke "$red" -strokewidth 2 -draw "line 10,13 16,13"
# 14 palette rename: with a pencil
icon 14 "${palette[@]}" -stroke "$ink" -fill "$yellow" -draw "polygon 10,14 14,10 15,11 11,15" -draw "point 9,15"
# 15, 16 move left and right
icon 15 -stroke "$ink" -fill "$green" -draw "polygon 1,8 7,2 7,5 14,5 14,11 7,11 7,14"
icon 16 -stroke "$ink" -fill "$green" -draw "polygon 14,8 8,2 8,5 1,5 1,11 8,11 8,14"
# 17 view: four swatches in a grid
icon 17 -stroke "$ink" -fill "$red" -draw "rectangle 1,1 6,6" -fill "$green" -draw "rectangle 9,1 14,6" -fill "$blue" -draw "rectangle 1,9 6,14" -fill "$yellow" -draw "rectangle 9,9 14,14"
# 18-21 the four view styles: large icons, small icons, list, details
icon 18 -stroke "$ink" -fill "$blue" -draw "rectangle 3,2 12,11" -stroke "$ink" -draw "line 4,14 11,14"
icon 19 -stroke "$ink" -fill "$blue" -draw "rectangle 1,2 4,5" -draw "rectangle 9,2 12,5" -draw "rectangle 1,10 4,13" -draw "rectangle 9,10 12,13" -draw "line 6,4 7,4" -draw "line 14,4 15,4" -draw "line 6,12 7,12" -draw "line 14,12 15,12"
icon 20 -stroke "$ink" -fill "$blue" -draw "rectangle 1,2 3,4" -draw "rectangle 1,7 3,9" -draw "rectangle 1,12 3,14" -draw "line 5,3 14,3" -draw "line 5,8 14,8" -draw "line 5,13 14,13"
icon 21 -stroke "$ink" -fill "$paper" -draw "rectangle 0,1 15,14" -draw "line 0,4 15,4" -draw "line 6,1 6,14" -draw "line 2,7 4,7" -draw "line 8,7 13,7" -draw "line 2,10 4,10" -draw "line 8,10 13,10"
# 22 add colour: a swatch with a plus
icon 22 -stroke "$ink" -fill "$red" -draw "rectangle 1,1 10,10" -stroke "$green" -strokewidth 2 -draw "line 12,8 12,15" -draw "line 9,12 15,12"
# 23 dropper: a pipette
icon 23 -stroke "$ink" -fill '#A8C8F0' -draw "polygon 2,13 9,6 10,7 3,14" -fill "$ink" -draw "polygon 9,4 12,1 15,4 12,7" -draw "point 1,14"
# 24 options: a gear
icon 24 -stroke "$ink" -fill '#9AA4B0' -draw "circle 7.5,7.5 7.5,2" -strokewidth 3 -draw "line 7.5,0 7.5,15" -draw "line 0,7.5 15,7.5" -draw "line 2,2 13,13" -draw "line 13,2 2,13" -strokewidth 1 -fill '#9AA4B0' -draw "circle 7.5,7.5 7.5,3" -fill "$paper" -draw "circle 7.5,7.5 7.5,5.5"
# 25 help: a question mark in a blue disc
icon 25 -stroke "$ink" -fill "$blue" -draw "circle 7.5,7.5 7.5,0.5" -stroke "$paper" -strokewidth 2 -fill none -draw "arc 5,3 10,8 180,45" -draw "line 8,8 8,10" -draw "point 8,12"
# 26 about: an "i" in a blue disc
icon 26 -stroke "$ink" -fill "$blue" -draw "circle 7.5,7.5 7.5,0.5" -stroke "$paper" -strokewidth 2 -draw "line 7.5,6 7.5,12" -draw "point 7.5,3.5"
# 27 background: a page filled with colour
icon 27 -stroke "$ink" -fill '#E8B0D0' -draw "rectangle 1,2 14,13" -fill "$paper" -draw "rectangle 4,5 7,8" -draw "rectangle 9,5 12,8"
# 28 colour picker: a colour wheel
icon 28 -stroke none -fill "$red" -draw "path 'M 8,8 L 8,1 A 7,7 0 0,1 14.1,4.5 Z'" -fill "$yellow" -draw "path 'M 8,8 L 14.1,4.5 A 7,7 0 0,1 14.1,11.5 Z'" -fill "$green" -draw "path 'M 8,8 L 14.1,11.5 A 7,7 0 0,1 8,15 Z'" -fill '#30B0B0' -draw "path 'M 8,8 L 8,15 A 7,7 0 0,1 1.9,11.5 Z'" -fill "$blue" -draw "path 'M 8,8 L 1.9,11.5 A 7,7 0 0,1 1.9,4.5 Z'" -fill '#B040B0' -draw "path 'M 8,8 L 1.9,4.5 A 7,7 0 0,1 8,1 Z'" -stroke "$ink" -fill none -draw "circle 8,8 8,1"
# 29 web colour: a globe
icon 29 -stroke "$ink" -fill '#58A8E0' -draw "circle 7.5,7.5 7.5,0.5" -fill none -draw "ellipse 7.5,7.5 3,7 0,360" -draw "line 1,7.5 14,7.5" -draw "line 2,4 13,4" -draw "line 2,11 13,11"
# 30 Q&A: a speech bubble
icon 30 -stroke "$ink" -fill '#FFF6C0' -draw "roundrectangle 0,1 15,10 3,3" -draw "polygon 3,10 7,10 3,14" -stroke "$ink" -draw "line 3,4 12,4" -draw "line 3,7 9,7"
# 31 language: two letters on a globe
icon 31 -stroke "$ink" -fill '#58A8E0' -draw "circle 5.5,5.5 5.5,0.5" -fill "$paper" -draw "rectangle 7,7 15,15" -stroke "$ink" -draw "line 9,14 11,9" -draw "line 11,9 13,14" -draw "line 10,12 12,12"
# 32 Korea: a white flag with the red and blue disc
icon 32 -stroke "$ink" -fill "$paper" -draw "rectangle 0,2 15,13" -stroke none -fill "$red" -draw "path 'M 4.5,7.5 A 3.5,3.5 0 0,1 11.5,7.5 Z'" -fill "$blue" -draw "path 'M 4.5,7.5 A 3.5,3.5 0 0,0 11.5,7.5 Z'" -fill "$ink" -draw "line 1,3 2,4" -draw "line 14,3 13,4" -draw "line 1,12 2,11" -draw "line 14,12 13,11"
# 33 English: a striped flag with a blue corner
icon 33 -stroke "$ink" -fill "$paper" -draw "rectangle 0,2 15,13" -stroke "$red" -draw "line 1,4 14,4" -draw "line 1,7 14,7" -draw "line 1,10 14,10" -stroke none -fill "$blue" -draw "rectangle 1,3 6,7"
# 34 donate: a heart
icon 34 -stroke "$ink" -fill "$red" -draw "path 'M 8,14 L 2,8 A 3,3 0 0,1 8,4 A 3,3 0 0,1 14,8 Z'"
# 35 redo: the undo arrow bent to the right
icon 35 -stroke "$blue" -strokewidth 2 -fill none -draw "arc 1,4 12,14 180,360" -strokewidth 1 -fill "$blue" -draw "polygon 14,9 9,9 11.5,12"
done

{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '<qresource prefix="/">'
  for i in $(seq 0 35); do printf '    <file>images/%02d.png</file>\n' "$i"; done
  for i in $(seq 0 35); do printf '    <file>images/dark/%02d.png</file>\n' "$i"; done
  echo '</qresource>'
  echo '</RCC>'
} > "$out/images.qrc"
