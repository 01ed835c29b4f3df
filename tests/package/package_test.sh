#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a fresh root folder and checks what a user
# would get: dependencies, desktop entry, AppStream data, the layout, and a working
# command-line tool reading a sample palette from the unpacked tree.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/varnel-palette_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || { echo "missing dependency on $lib"; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Section) == graphics ]] || { echo "wrong section"; exit 1; }

root=$out/root
dpkg -x "$deb" "$root"
for f in usr/bin/varnel-palette usr/bin/varnel-palette-cli \
         usr/share/varnel-palette/Language usr/share/varnel-palette/Samples \
         usr/share/applications/io.github.varnel.Palette.desktop \
         usr/share/metainfo/io.github.varnel.Palette.metainfo.xml \
         usr/share/mime/packages/io.github.varnel.Palette.xml \
         usr/share/icons/hicolor/scalable/apps/io.github.varnel.Palette.svg \
         usr/share/icons/hicolor/48x48/apps/io.github.varnel.Palette.png \
         usr/share/man/man1/varnel-palette.1 usr/share/man/man1/varnel-palette-cli.1 \
         usr/share/doc/varnel-palette/colornames.LICENSE \
         usr/share/doc/varnel-palette/guide.en.html usr/share/doc/varnel-palette/guide.ko.html \
         usr/share/doc/varnel-palette/guide.css; do
  [[ -e "$root/$f" ]] || { echo "missing /$f"; exit 1; }
done

# Installing the package runs the triggers that bring its file types, entry and icons in.
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./triggers | grep -qx 'activate-noawait /usr/share/mime/packages' ||
  { echo "no shared-mime-info trigger"; exit 1; }

# The installed guide, where Help looks from /usr/bin, shows every picture it names.
"$(dirname "$0")/guide_test.sh" "$root/usr/share/doc/varnel-palette"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml

# The installed tool finds nothing beside itself and must work from the installed layout.
sample=$(find "$root/usr/share/varnel-palette/Samples" -iname '*.aco' | sort | head -n 1)
if [[ -n "$sample" ]]; then
  "$root/usr/bin/varnel-palette-cli" list "$sample" | head -n 3
  lines=$("$root/usr/bin/varnel-palette-cli" list "$sample" | wc -l)
  [[ $lines -gt 0 ]] || { echo "no colours listed from $sample"; exit 1; }
else
  printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<Palette_Data>\r\n  <Palete Name="P" Color="FFFFFF">\r\n    <Color Name="Red" Color="FF0000"/>\r\n  </Palete>\r\n</Palette_Data>\r\n' >"$out/p.xml"
  "$root/usr/bin/varnel-palette-cli" list "$out/p.xml" | grep -q 'FF0000'
fi
echo "package check passed"
