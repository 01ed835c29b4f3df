#!/usr/bin/env bash
# The desktop entry, the AppStream data and the MIME package as shipped: valid, and naming one
# application id everywhere a desktop matches them up (the program's own setDesktopFileName
# included), with every type the entry opens declared by the MIME package.
# desktopfiles_test.sh SOURCE_DIR
set -euo pipefail
src=$1
id=io.github.varnel.Palette
desktop=$src/data/desktop/$id.desktop
metainfo=$src/data/desktop/$id.metainfo.xml
mime=$src/data/desktop/$id.mime.xml

desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$metainfo"
xmllint --noout "$mime"

fail() { echo "FAIL: $*"; exit 1; }
key() { sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$1=//p}" "$desktop"; }

[[ $(key Exec) == "varnel-palette %F" ]] || fail "Exec is '$(key Exec)'"
[[ $(key Icon) == "$id" ]] || fail "Icon is '$(key Icon)'"
[[ $(xmllint --xpath 'string(/component/id)' "$metainfo") == "$id" ]] || fail "metainfo id"
[[ $(xmllint --xpath 'string(/component/launchable)' "$metainfo") == "$id.desktop" ]] || fail "launchable"
grep -q "setDesktopFileName(QStringLiteral(\"$id\"))" "$src/src/gui/main.cpp" || fail "main.cpp names another id"
# X11 desktops match the window by its class, which Qt takes from the program's name.
[[ $(key StartupWMClass) == varnel-palette ]] || fail "StartupWMClass"

# The action starts the dropper at once, and is translated.
sed -n '/^\[Desktop Action pick\]/,/^\[/p' "$desktop" | grep -qx 'Exec=varnel-palette --pick' || fail "pick action"
sed -n '/^\[Desktop Action pick\]/,/^\[/p' "$desktop" | grep -q '^Name\[ko\]=' || fail "pick action untranslated"

# Every type the entry opens is one the MIME package declares, and the other way round.
declared=$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$mime" | sed 's/ type="\([^"]*\)"/\1\n/g' | sed '/^$/d' | sort)
listed=$(key MimeType | tr ';' '\n' | sed '/^$/d' | sort)
[[ "$declared" == "$listed" ]] || fail "MimeType= lists '$listed', the package declares '$declared'"
mediatypes=$(xmllint --xpath '//provides/mediatype/text()' "$metainfo" | sort)
[[ "$mediatypes" == "$listed" ]] || fail "metainfo mediatypes '$mediatypes'"
echo "desktop files check passed"
