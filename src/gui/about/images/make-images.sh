#!/usr/bin/env bash
# Draws the About box artwork with ImageMagick. The PNGs are committed beside this script;
# run it again only to change them: ./make-images.sh (writes into its own folder).
set -euo pipefail
cd "$(dirname "$0")"

# Image1, drawn at twice its 100 x 200 place and stretched down by the box: a column of
# palette swatches fanning out over a dusk gradient, with a dropper's magnifying ring. The
# dark form, for dark windows, is the same picture at night: a deeper sky and softer edges,
# so it does not glare beside dark panels.
artwork() {  # out sky-top sky-bottom edge moon title
  local swatches=() colors=("#E53935" "#FB8C00" "#FDD835" "#43A047" "#00ACC1" "#1E88E5" "#5E35B1" "#D81B60")
  for i in "${!colors[@]}"; do
    y=$((56 + i * 38))
    x=$((34 + (i % 2) * 18))
    swatches+=(-fill "${colors[$i]}" -stroke "$4" -strokewidth 3
               -draw "roundrectangle $x,$y $((x + 96)),$((y + 30)) 7,7")
  done
  convert -size 200x400 gradient:"$2"-"$3" \
    -fill "$5" -stroke none -draw "circle 160,40 230,40" \
    "${swatches[@]}" \
    -fill none -stroke "$4" -strokewidth 6 -draw "circle 140,318 140,360" \
    -stroke "$4" -strokewidth 10 -draw "line 170,348 192,378" \
    -fill "$6" -stroke none -font DejaVu-Sans-Bold -pointsize 30 \
    -draw "text 22,40 'Varnel'" \
    -depth 8 -strip "$1"
}
artwork about-artwork.png "#1A237E" "#4A148C" "#FFFFFF" "#FFFFFF22" "#FFFFFFCC"
artwork about-artwork-dark.png "#070A1C" "#1C0830" "#B8BCD0" "#FFFFFF14" "#D8DCF0CC"

# VURLImage1: the donation button, 62 x 31, as shown, under the pointer and pressed.
button() {  # out top bottom text-offset
  convert -size 62x31 gradient:"$2"-"$3" \
    -fill none -stroke "#7A4B00" -strokewidth 1 -draw "roundrectangle 0,0 61,30 6,6" \
    -fill "#D32F2F" -stroke none -draw "path 'M 12,$((14 + $4)) C 12,$((9 + $4)) 19,$((8 + $4)) 19,$((13 + $4)) C 19,$((8 + $4)) 26,$((9 + $4)) 26,$((14 + $4)) C 26,$((18 + $4)) 19,$((22 + $4)) 19,$((24 + $4)) C 19,$((22 + $4)) 12,$((18 + $4)) 12,$((14 + $4)) Z'" \
    -fill "#3E2500" -font DejaVu-Sans-Bold -pointsize 10 -draw "text 29,$((19 + $4)) 'Give'" \
    -depth 8 -strip "$1"
}
button donate.png "#FFE082" "#FFB300" 0
button donate-hover.png "#FFF3C4" "#FFCA28" 0
button donate-down.png "#FFB300" "#FFE082" 1
