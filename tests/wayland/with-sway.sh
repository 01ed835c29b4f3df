#!/usr/bin/env bash
# Runs one script on a real Wayland desktop of its own, headless and without a GPU:
#   with-sway.sh SCRIPT BINDIR
# sway with two outputs side by side (HEADLESS-1 at scale 1, HEADLESS-2 at scale 2), a D-Bus
# session, pipewire, the desktop portals (wlr for screenshots and the picker, gtk for Settings
# and the Access dialog the Screenshot portal needs) and wayvnc, whose keyboard and pointer stay
# on the seat so that wtype and swaymsg can drive the program. Exits 77 (skipped, with the
# reason) where such a desktop cannot be had here.
set -euo pipefail
script=$(realpath "$1")
bindir=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

for tool in sway swaymsg swaybg dbus-run-session dbus-update-activation-environment pipewire wayvnc wtype grim \
  wl-copy wl-paste jq gsettings gdbus xcursorgen convert setpriv flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
for program in xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk; do
  [[ -x /usr/libexec/$program ]] || skip "$program is not installed (scripts/install-deps.sh installs it)"
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  skip "Qt has no Wayland platform plugin (qt6-wayland is not installed)"

# xdg-desktop-portal-wlr writes every screenshot to one fixed file in /tmp: two desktops at once,
# of this suite or of another checkout, would see each other's pictures. One at a time, then,
# across every user of the machine.
lock=/tmp/varnel-wayland-desktop.lock
[[ -e "$lock" ]] || (umask 0 && : >>"$lock")
exec 9<"$lock"
asked=$SECONDS
flock -w 200 9 || skip "another Wayland desktop test has held $lock for 200 s"
(( SECONDS - asked < 2 )) || echo "waited $((SECONDS - asked)) s for another Wayland desktop test to end"
shot_file=/tmp/out.png
rm -f "$shot_file" 2>/dev/null || true
[[ -e "$shot_file" ]] && skip "$shot_file belongs to another user, and the screenshot portal cannot replace it"

work=$(mktemp -d)
trap 'rm -rf "$work"; rm -f "$shot_file" 2>/dev/null || true' EXIT
chmod 755 "$work"

# sway refuses to run as root: the desktop is nobody's then, in a folder nobody owns.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --reset-env)
  chown 65534:65534 "$work"
  if ! "${as_user[@]}" test -x "$bindir/varnel-palette"; then
    # The build is out of nobody's reach: a copy of what the program needs beside it.
    mkdir -p "$work/bin"
    cp -r "$bindir/varnel-palette" "$bindir/Language" "$work/bin/"
    [[ -d "$bindir/doc" ]] && cp -r "$bindir/doc" "$work/bin/"
    chown -R 65534:65534 "$work/bin"
    bindir=$work/bin
  fi
  "${as_user[@]}" test -r "$script" || { cp "$script" "$here"/*.sh "$work/" && script=$work/$(basename "$script"); }
fi

# The services the bus starts write to services.log, not among the script's lines.
printf '#!/bin/sh\nexec dbus-daemon "$@" >>"%s" 2>&1\n' "$work/services.log" >"$work/dbus-daemon"
chmod 755 "$work/dbus-daemon"
"${as_user[@]}" env PATH="$PATH" LANG=C.UTF-8 WAYLAND_WORK="$work" WAYLAND_BIN="$bindir" \
  WAYLAND_HERE="$(dirname "$script")" ${E2E_SHOTS:+E2E_SHOTS="$E2E_SHOTS"} ${WAYLAND_TRACE:+WAYLAND_TRACE=1} \
  dbus-run-session --dbus-daemon="$work/dbus-daemon" -- bash ${WAYLAND_TRACE:+-x} "$here/desktop-session.sh" "$script"
