#!/bin/sh
# Start-up of the calculator against a bare Qt window with the same controls:
# the time from launch until the window is on screen and the peak resident
# memory, as medians over several alternating runs on a virtual X display.
#
# Usage: bench/startup/startup_bench.sh [build-folder] [runs]
# The build folder must be configured with the benchmarks on (the default).
# Goal: the calculator within 1.3 times the bare window in time and memory.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$repo/build"}
runs=${2:-21}
window="$build/bench/startup/zorvex_startup_window"
bare="$build/bench/startup/zorvex_startup_bare"
for program in "$window" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build the benchmarks first" >&2; exit 1; }
done

. "$repo/tools/xvfb.sh"
results=$(mktemp)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -f "$results"' EXIT INT TERM
start_xvfb 1024x768x24

# One run: "<name> <milliseconds to on screen> <peak kB> <widgets>".
measure() {
  name=$1
  program=$2
  start=$(date +%s%N)
  line=$("$program" 2>/dev/null | grep '^shown_ns=')
  echo "$line" | awk -v name="$name" -v start="$start" '{
    split($1, t, "="); split($2, m, "="); split($3, w, "=");
    printf "%s %.2f %d %d\n", name, (t[2] - start) / 1e6, m[2], w[2] }'
}

# One unmeasured run each warms the file cache; then alternate.
measure window "$window" >/dev/null
measure bare "$bare" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
  measure window "$window" >>"$results"
  measure bare "$bare" >>"$results"
  i=$((i + 1))
done

# Medians over the runs, and the median of the run-by-run ratios, which
# cancels most of the drift when other work shares the machine.
summary=$(awk '
  $1 == "window" { wt[++n] = $2; wm[n] = $3; ww = $4 }
  $1 == "bare"   { bt[++k] = $2; bm[k] = $3; bw = $4 }
  function median(a, count,   i, j, t, s) {
    for (i = 1; i <= count; i++) s[i] = a[i]
    for (i = 2; i <= count; i++) { t = s[i]; for (j = i - 1; j > 0 && s[j] > t; j--) s[j + 1] = s[j]; s[j + 1] = t }
    return (count % 2) ? s[(count + 1) / 2] : (s[count / 2] + s[count / 2 + 1]) / 2
  }
  END {
    for (i = 1; i <= n; i++) { rt[i] = wt[i] / bt[i]; rm[i] = wm[i] / bm[i] }
    printf "%.2f %.2f %d %d %d %d %.2f %.2f\n", median(wt, n), median(bt, n), median(wm, n),
           median(bm, n), ww, bw, median(rt, n), median(rm, n)
  }' "$results")
set -- $summary
echo "median of $runs runs each, alternating, on screen under Xvfb"
printf '%-12s %10s %14s %8s\n' program "time [ms]" "peak RSS [kB]" widgets
printf '%-12s %10s %14s %8s\n' calculator "$1" "$3" "$5"
printf '%-12s %10s %14s %8s\n' "bare window" "$2" "$4" "$6"
echo "ratio calculator / bare (median of run pairs): time $7, memory $8 (goal: at most 1.30 each)"
awk -v t="$7" -v m="$8" 'BEGIN { exit !(t <= 1.3 && m <= 1.3) }'
