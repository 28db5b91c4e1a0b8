#!/bin/sh
# SPDX-License-Identifier: MIT
# Start-up of the calculator against a bare Qt window with the same controls:
# the time from launch until the window is on screen and gone again, and the
# peak resident memory, on a virtual X display. hyperfine times the runs in
# several alternating rounds, so that drift of a shared machine hits both.
#
# Usage: bench/startup/startup_bench.sh [build-folder] [rounds] [runs-per-round]
# The build folder must be configured with the benchmarks on (`make bench-startup` does).
# Goal: the calculator within 1.1 times the bare window in time and memory.
set -eu

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-"$repo/build"}" && pwd)
rounds=${2:-5}
runs=${3:-10}
window="$build/bench/startup/zorvex_startup_window"
bare="$build/bench/startup/zorvex_startup_bare"
for program in "$window" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build the benchmarks first" >&2; exit 1; }
done

if [ -z "${ZORVEX_ON_XVFB:-}" ]; then
  ZORVEX_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$build" "$rounds" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

round=1
while [ "$round" -le "$rounds" ]; do
  # Alternate which program goes first, round by round.
  if [ $((round % 2)) -eq 1 ]; then order="window bare"; else order="bare window"; fi
  set --
  for name in $order; do
    case $name in
      window) program=$window ;;
      bare) program=$bare ;;
    esac
    set -- "$@" -n "$name" "env ZORVEX_PROBE_LOG=$work/$name.log $program"
  done
  hyperfine --shell=none --style=none --warmup 1 --runs "$runs" \
    --export-json "$work/round$round.json" "$@" >/dev/null
  round=$((round + 1))
done

python3 - "$work" "$rounds" "$runs" <<'PYTHON'
import json, pathlib, statistics, sys

work, rounds, runs = pathlib.Path(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
times = {"window": [], "bare": []}
round_ratios = []
for path in sorted(work.glob("round*.json")):
    medians = {}
    for result in json.loads(path.read_text())["results"]:
        times[result["command"]] += result["times"]
        medians[result["command"]] = result["median"]
    round_ratios.append(medians["window"] / medians["bare"])

def probe(name, key):
    values = []
    for line in (work / f"{name}.log").read_text().splitlines():
        fields = dict(item.split("=") for item in line.split())
        values.append(int(fields[key]))
    return values

memory = {name: statistics.median(probe(name, "peak_rss_kb")) for name in times}
widgets = {name: probe(name, "widgets")[0] for name in times}
time_ms = {name: statistics.median(values) * 1000 for name, values in times.items()}
time_ratio = statistics.median(round_ratios)
memory_ratio = memory["window"] / memory["bare"]

print(f"medians of {rounds} rounds of {runs} runs each, alternating, under Xvfb")
print(f"{'program':<12} {'time [ms]':>10} {'peak RSS [kB]':>14} {'widgets':>8}")
for name, label in (("window", "calculator"), ("bare", "bare window")):
    print(f"{label:<12} {time_ms[name]:>10.1f} {memory[name]:>14.0f} {widgets[name]:>8}")
print(f"ratio calculator / bare: time {time_ratio:.2f} (median of the rounds), "
      f"memory {memory_ratio:.2f} (goal: at most 1.10 each)")
sys.exit(0 if time_ratio <= 1.1 and memory_ratio <= 1.1 else 1)
PYTHON
