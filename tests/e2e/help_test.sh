#!/usr/bin/env bash
# Help, as a user presses it: the tool bar's Help button hands the desktop a file:// URL of the
# guide beside the program, in the language the program is set to, through the desktop's own
# opener (a stand-in xdg-open here records what it was given instead of starting a browser).
# Runs under with-xvfb.sh (DISPLAY, E2E_BIN, E2E_WORK, HOME and XDG_CONFIG_HOME are set).
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

opener=$E2E_WORK/opener
mkdir -p "$opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$E2E_WORK/opened" >"$opener/xdg-open"
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"
# Qt asks xdg-open only where it knows no desktop of its own.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

opened_count_is() { [[ -f "$E2E_WORK/opened" && $(grep -c . "$E2E_WORK/opened") -eq $1 ]]; }

# The Help button, the first of the tool bar's last group: the tool bar has the same place for
# it in both languages, while the Korean menus have no access keys to reach Help by.
press_help() {
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" 495 33 click 1
}

count=0
for case in "Korea ko" "English en"; do
  read -r language page <<<"$case"
  SETTINGS="Language=$language" start_program
  press_help
  count=$((count + 1))
  wait_until "the desktop to be asked to open the guide" opened_count_is "$count"
  url=$(tail -n 1 "$E2E_WORK/opened")
  [[ "$url" == "file://$E2E_BIN/doc/guide.$page.html" ]] || fail "$language: the desktop was given $url"
  [[ -s "$E2E_BIN/doc/guide.$page.html" ]] || fail "$language: $url names no file"
  window_count_is 1 || fail "$language: a box came up although the guide opened"
  shoot "help-$page"
  stop_program
done
echo "Help opened the guide in both languages"
