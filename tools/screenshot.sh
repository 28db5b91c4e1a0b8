#!/bin/sh
# Makes docs/screenshot.png: the calculator window after a calculation,
# on a virtual X display (Xvfb), typed into and clicked like a user would.
#
# Usage: tools/screenshot.sh [build-folder] [output.png]
# Needs: xvfb, xdotool, imagemagick (see PACKAGES in the Makefile).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$repo/build"}
output=${2:-"$repo/docs/screenshot.png"}
program="$build/app/ZorvexCalc"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

. "$repo/tools/xvfb.sh"
calc_pid=
cleanup() {
  [ -n "$calc_pid" ] && kill "$calc_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
start_xvfb 800x600x24

"$program" &
calc_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvex Calculator$' | head -n 1)
sleep 0.5

# Window coordinates: the Microstep Freq. field lies at (184+144, 8+24) with
# size 105x22, the Calculate button at (192, 336) with size 241x49.
xdotool mousemove --window "$window" 340 35 click 1
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 1000
xdotool mousemove --window "$window" 312 360 click 1
# The pointer off the window, so that no control is drawn hovered.
xdotool mousemove 0 0
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
