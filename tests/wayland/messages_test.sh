#!/usr/bin/env bash
# A real Wayland desktop whose portal offers no Screenshot (only the wlr backend, which has no
# Access dialog, so xdg-desktop-portal exports none) and, as no desktop of Debian 12 does, no
# GlobalShortcuts: F12 says that the dropper cannot run, and confirming the options with a hot
# key says that the desktop cannot bind it, each in the window's language. The texts are read as
# a screen reader reads them, from the accessibility bus. Run by with-sway.sh.
set -euo pipefail
source "$(dirname "$0")/wayland.sh"

mkdir -p "$work/portals"
cp /usr/share/xdg-desktop-portal/portals/wlr.portal "$work/portals/"
dbus-update-activation-environment XDG_DESKTOP_PORTAL_DIR="$work/portals"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
accessible() { /usr/bin/python3 "$(dirname "$0")/accessible.py" "$1" "Varnel Palette" "${@:2}"; }
box_says() { accessible texts | grep -q "^label	.*$1"; }
ctrl_alt_p=$((0x4000 | 0x8000 | 0x50))

# language, the options' command, the dropper's message, the hot key's message
while IFS='|' read -r language options dropper hotkey; do
  settings "Language=$language" "OptionHotkey=$ctrl_alt_p"
  start_program
  pointer_to 900 600
  key F12
  wait_until "a box ($language)" window_count_is 2
  wait_until "the box to say '$dropper'" box_says "$dropper"
  shoot HEADLESS-1 "no-screenshot-$language"
  key Return
  wait_until "the box to close" window_count_is 1

  accessible press "$options"
  wait_until "the options dialog ($language)" window_count_is 2
  key Return
  wait_until "a box about the hot key ($language)" box_says "Ctrl+Alt+P: $hotkey"
  shoot HEADLESS-1 "no-shortcuts-$language"
  key Return
  wait_until "the box to close" window_count_is 1
  stop_program
done <<'ROWS'
English|Options...|The screen dropper cannot run|This desktop cannot register this hot key system-wide
Korea|환경 설정|스포이드를 실행할 수 없습니다|이 데스크톱에서는 이 단축키를 전역으로 등록할 수 없습니다
ROWS
echo "Wayland desktop without Screenshot and GlobalShortcuts portals: ok"
