#!/usr/bin/env bash
# The window's start against a minimal Qt 6 window of the same size (one
# line of text in it), both watched from outside by lotrix_window_watch on a
# private Xvfb display: the time from the start of the process to the map of
# its window and to the first drawing into it, and the resident memory half
# a second after that.
# Runs are paired and interleaved (A B A B ...); prints for each figure the
# median of the pairs' ratios and its interquartile range beside the goal.
#
# Usage: bench/window_start.sh [BUILD_DIR]   (default build/default)
#        PAIRS=N sets the number of pairs (default 15, at least 15).
set -euo pipefail
export LC_ALL=C

build=${1:-build/default}
pairs=${PAIRS:-15}
if ((pairs < 15)); then
  pairs=15
fi

lotrix="$build/src/app/lotrix"
minimal="$build/bench/lotrix_minimal_window"
watch="$build/bench/lotrix_window_watch"
for program in "$lotrix" "$minimal" "$watch"; do
  if [[ ! -x $program ]]; then
    echo "not found: $program (build first: cmake --build --preset default)" >&2
    exit 1
  fi
done
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is needed (package xvfb)" >&2
  exit 1
fi

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# No reset when the last client leaves: each run is one client.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset \
  >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" display_number
exec {display_fd}>&-

# The same environment for both programs.
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
data="$scratch/data/"
mkdir "$data"

# One run of the window: "MAP_MS PAINT_MS RSS_KIB WIDTH HEIGHT". The lock of
# a killed window is removed, as the window's own end would.
watch_lotrix() {
  "$watch" 500 "$lotrix" --data-dir "$data" 2>/dev/null
  rm -f "$data/lotrix.lock"
}

# The first run writes the data directory's files, as a seller's first
# start does; the measured runs read them, and the minimal window gets the
# size of the window.
read -r _ _ _ width height < <(watch_lotrix)
"$watch" 0 "$minimal" "$width" "$height" >/dev/null 2>&1

for ((i = 0; i < pairs; i++)); do
  read -r a_map a_paint a_rss _ < <(watch_lotrix)
  read -r b_map b_paint b_rss _ < <("$watch" 500 "$minimal" "$width" "$height" 2>/dev/null)
  echo "$a_map $a_paint $a_rss $b_map $b_paint $b_rss"
done >"$scratch/pairs"

# Median and interquartile range of column $1 divided by column $2, and the
# medians of both columns.
summary() {
  awk -v a="$1" -v b="$2" '{ r[NR] = $a / $b; x[NR] = $a; y[NR] = $b }
    function sort(v, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) {
        t = v[j]; v[j] = v[j - 1]; v[j - 1] = t } }
    function q(v, n, p,   h, l) { h = (n - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + 1] - v[l]) }
    END { n = NR; sort(r, n); sort(x, n); sort(y, n)
      printf "%.2f x (IQR %.2f-%.2f); medians %s and %s", q(r, n, 0.5), q(r, n, 0.25), q(r, n, 0.75),
        q(x, n, 0.5), q(y, n, 0.5) }' "$scratch/pairs"
}

echo "window: $lotrix; baseline: $minimal ${width}x$height"
echo "pairs: $pairs, interleaved; times from the start of the process, seen by the X server"
echo
printf 'window mapped:        %s ms  (goal <= 1.3 x)\n' "$(summary 1 4)"
printf 'first paint:          %s ms\n' "$(summary 2 5)"
printf 'memory after start:   %s KiB  (goal <= 1.3 x)\n' "$(summary 3 6)"
