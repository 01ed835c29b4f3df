#!/usr/bin/env bash
# screens: two monitors
# The Wayland dropper on two outputs of ratios 1 and 2 under a real X server: the portal
# test's dropper over its fake Screenshot portal (there is no Wayland compositor here, and
# the program takes the portal path only on Wayland). The outputs' windows, the picks and
# the crossings are checked by the test; screenshots of the lens on the second output, at
# its corner and at the first one's edge go to $E2E_SHOTS when set. Run by with-xvfb.sh.
set -euo pipefail
shots="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$shots"
monitors=$(xrandr --listmonitors | sed -n 1p)
[[ "$monitors" == "Monitors: 2" ]] || { echo "not a desktop of two monitors: $monitors"; exit 1; }

log="$E2E_WORK/portal.log"
if ! QT_SCREEN_SCALE_FACTORS="1;2" VARNEL_TEST_SHOTS="$shots" "$E2E_BIN/gui_portal_test" dropperSpreadsOverOutputs \
  > "$log" 2>&1; then
  cat "$log"; exit 1
fi
# Two rows ran, not skipped: the screens really were two, of ratios 1 and 2.
grep -q '^Totals: 4 passed, 0 failed, 0 skipped' "$log" || { cat "$log"; exit 1; }
for name in second-output-x2 corner-x2 edge-x2 crossed-x1; do
  [[ -s "$shots/wayland-$name.png" ]] || { echo "no screenshot $name"; exit 1; }
done
# The second output's picture is kept in its own device pixels: the stripes, one device
# pixel wide, alternate from one screen column to the next (a picture shown at the wrong
# scale would double them or blend them).
column() { convert "$shots/wayland-second-output-x2.png" -format "%[pixel:p{$1,700}]" info:; }
[[ "$(column 2000)" != "$(column 2001)" && "$(column 2000)" == "$(column 2002)" ]] ||
  { echo "stripes not one device pixel wide: $(column 2000) $(column 2001) $(column 2002)"; exit 1; }
echo "dropper over two outputs: ok"
