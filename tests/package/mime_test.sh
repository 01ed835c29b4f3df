#!/usr/bin/env bash
# Installs the MIME package into a private XDG_DATA_HOME, builds the database there and asks
# the desktop (xdg-mime, answered by GLib through GNOME's path) what each sample file is.
# mime_test.sh SOURCE_DIR CLI
set -euo pipefail
source_dir=$1
cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export XDG_DATA_HOME=$work/data XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_DATA_HOME/mime/packages" "$work/files"
cp "$source_dir/data/desktop/io.github.varnel.Palette.mime.xml" "$XDG_DATA_HOME/mime/packages/io.github.varnel.Palette.xml"
update-mime-database "$XDG_DATA_HOME/mime"

files=$work/files
cp "$source_dir"/tests/data/desktop/{swatches.aco,table.act,palette.gpl} "$files/"
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<Palette_Data>\r\n  <Palete Name="P" Color="FFFFFF">\r\n    <Color Name="Red" Color="FF0000"/>\r\n  </Palete>\r\n</Palette_Data>\r\n' >"$files/palettes.xml"
"$cli" convert "$files/palettes.xml" "$files/exchange.ase"
cp "$files/palettes.xml" "$files/palettes-without-extension"
printf '<?xml version="1.0"?>\n<catalog><book/></catalog>\n' >"$files/other.xml"

failed=0
expect() {  # expect FILE TYPE
  local got
  got=$(xdg-mime query filetype "$files/$1" 2>/dev/null || true)
  if [[ $got == "$2" ]]; then
    echo "ok   $1: $got"
  else
    echo "FAIL $1: '$got', expected $2"
    failed=1
  fi
}
expect palettes.xml application/x-varnel-palette
expect palettes-without-extension application/x-varnel-palette
expect other.xml application/xml   # the palette type claims no other XML file
expect palette.gpl application/x-gimp-palette
expect swatches.aco application/x-varnel-palette-aco
expect table.act application/x-varnel-palette-act
expect exchange.ase application/x-varnel-palette-ase

# The comments a file manager shows, in both languages.
comment=$(xmllint --xpath 'string(//*[local-name()="comment"][not(@xml:lang)])' "$XDG_DATA_HOME/mime/application/x-varnel-palette.xml")
[[ $comment == "Varnel palette file" ]] || { echo "FAIL English comment '$comment'"; failed=1; }
comment=$(xmllint --xpath 'string(//*[local-name()="comment"][@xml:lang="ko"])' "$XDG_DATA_HOME/mime/application/x-varnel-palette.xml")
[[ $comment == "바넬 팔레트 파일" ]] || { echo "FAIL Korean comment '$comment'"; failed=1; }
exit $failed
