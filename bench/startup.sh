#!/usr/bin/env bash
# Start-up benchmark: the time from launching varnel-palette to its first painted view with
# the last palette file open, and the peak memory, for an empty start, palette files of 10k,
# 100k and 1M colours and files of 1,000, 2,000 and 4,000 palettes (five colours each), beside
# an empty Qt window. Then, for the files of 10k, 100k and 1M colours, the window and
# `varnel-palette-cli list` (output to /dev/null) beside the bare pugixml parse-and-walk of the
# same file as a process of its own (bench_bare_walk), with the ratios of time and of peak
# memory to the file's size. Runs under a private Xvfb.
#   bench/startup.sh [BINDIR] [RUNS]     (default build/bin, 5 runs; the median is shown)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bindir=$(cd "${1:-$here/../build/bin}" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/VarnelPalette" && mkdir -m 700 "$XDG_RUNTIME_DIR"
conf="$XDG_CONFIG_HOME/VarnelPalette/VarnelPalette.conf"

for n in 10000 100000 1000000; do python3 "$here/make-palette.py" "$n" "$work/p$n.xml"; done
for n in 1000 2000 4000; do python3 "$here/make-palette.py" $((n * 5)) "$work/pages$n.xml" "$n"; done

# measure LABEL COMMAND...: prints the median start-to-paint time and the largest peak RSS.
measure() {
  local label=$1; shift
  local times=() peak=0
  for _ in $(seq "$runs"); do
    local start out painted rss
    start=$(date +%s%N)
    out=$(/usr/bin/time -f 'rss %M cpu %U %S' "$@" 2>&1)
    painted=$(awk '/first-paint-ns/ {print $2}' <<<"$out")
    rss=$(awk '/^rss/ {print $2}' <<<"$out")
    [[ -n "$painted" ]] || { echo "$label: no paint reported"; echo "$out"; exit 1; }
    times+=($(( (painted - start) / 1000000 )))
    (( rss > peak )) && peak=$rss
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-24s %6d ms   %6d MB peak   (runs: %s)\n' "$label" "$median" $((peak / 1024)) "${times[*]}"
  last_ms=$median last_kb=$peak
}

# measure_process LABEL COMMAND...: the same for a process that ends by itself: launch to exit.
measure_process() {
  local label=$1; shift
  local times=() peak=0
  for _ in $(seq "$runs"); do
    local start end rss
    start=$(date +%s%N)
    /usr/bin/time -o "$work/time" -f 'rss %M' "$@" >/dev/null 2>"$work/stderr" || { echo "$label failed"; cat "$work/stderr"; exit 1; }
    end=$(date +%s%N)
    rss=$(awk '/^rss/ {print $2}' "$work/time")
    times+=($(( (end - start) / 1000000 )))
    (( rss > peak )) && peak=$rss
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-24s %6d ms   %6d MB peak   (runs: %s)\n' "$label" "$median" $((peak / 1024)) "${times[*]}"
  last_ms=$median last_kb=$peak
}

measure "empty Qt window" "$bindir/bench_startup_baseline"
rm -f "$conf"
measure "empty start" "$bindir/varnel-palette" --benchmark-startup
declare -A window_ms window_kb
for n in 10000 100000 1000000; do
  printf '[VarnelPalette]\r\nLastFile=%s\r\n' "$work/p$n.xml" >"$conf"
  measure "$n colours" "$bindir/varnel-palette" --benchmark-startup
  window_ms[$n]=$last_ms window_kb[$n]=$last_kb
done
for n in 1000 2000 4000; do
  printf '[VarnelPalette]\r\nLastFile=%s\r\n' "$work/pages$n.xml" >"$conf"
  measure "$n palettes" "$bindir/varnel-palette" --benchmark-startup
done

echo
declare -A walk_ms walk_kb list_ms list_kb
for n in 10000 100000 1000000; do
  measure_process "bare walk, $n" "$bindir/bench_bare_walk" "$work/p$n.xml"
  walk_ms[$n]=$last_ms walk_kb[$n]=$last_kb
  measure_process "cli list, $n" "$bindir/varnel-palette-cli" list "$work/p$n.xml"
  list_ms[$n]=$last_ms list_kb[$n]=$last_kb
done

# ratio A B: A/B to two places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo
printf '%-9s %8s | %9s %8s | %9s %8s %6s %6s | %9s %8s %6s %6s\n' colours "file MB" \
  "walk ms" "walk MB" "window ms" "MB" "xwalk" "xfile" "list ms" "MB" "xwalk" "xfile"
for n in 10000 100000 1000000; do
  file_kb=$(( $(stat -c %s "$work/p$n.xml") / 1024 ))
  printf '%-9s %8.1f | %9d %8.1f | %9d %8.1f %6s %6s | %9d %8.1f %6s %6s\n' "$n" \
    "$(ratio "$file_kb" 1024)" "${walk_ms[$n]}" "$(ratio "${walk_kb[$n]}" 1024)" \
    "${window_ms[$n]}" "$(ratio "${window_kb[$n]}" 1024)" "$(ratio "${window_ms[$n]}" "${walk_ms[$n]}")" \
    "$(ratio "${window_kb[$n]}" "$file_kb")" \
    "${list_ms[$n]}" "$(ratio "${list_kb[$n]}" 1024)" "$(ratio "${list_ms[$n]}" "${walk_ms[$n]}")" \
    "$(ratio "${list_kb[$n]}" "$file_kb")"
done
