#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png: the calculator window after a calculation, on a
# virtual X display (xvfb-run) with a window manager (openbox), typed into and
# clicked like a user would.
#
# Usage: tools/screenshot.sh [build-folder] [output.png]
# SCALE=2 draws at 200 %; WHOLE_SCREEN=1 takes the whole screen (to see the
# notices beside the window) instead of the window alone; DETAILS=1 opens the
# Details window too (ZorvexCalc --details) and takes the whole screen.
# Needs: xvfb, xauth, openbox, xdotool, imagemagick (see tools/packages.mk).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-"$repo/build"}" && pwd)
output=${2:-"$repo/docs/screenshot.png"}
program="$build/app/ZorvexCalc"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

if [ -z "${ZORVEX_ON_XVFB:-}" ]; then
  case $output in /*) ;; *) output="$PWD/$output" ;; esac
  ZORVEX_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$build" "$output"
fi

scale=${SCALE:-1}
pids=
stop_started() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
}
trap stop_started EXIT INT TERM
openbox >/dev/null 2>&1 &
pids="$pids $!"
sleep 0.5
if [ -n "${DETAILS:-}" ]; then
  QT_SCALE_FACTOR=$scale "$program" --details &
  WHOLE_SCREEN=1
else
  QT_SCALE_FACTOR=$scale "$program" &
fi
pids="$pids $!"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorvex Calculator$' | head -n 1)
sleep 0.5
if [ -n "${DETAILS:-}" ]; then
  # The Details window opens active: the calculator first takes the focus back.
  timeout 20 xdotool search --sync --onlyvisible --name '^Details' >/dev/null
  sleep 0.5
  xdotool windowactivate --sync "$window"
fi

# Window coordinates at 100 %: the Microstep Freq. field lies at
# (184+144, 8+24) with size 105x22, the Calculate button at (192, 336) with
# size 241x49.
click_at() { xdotool mousemove --window "$window" "$(($1 * scale))" "$(($2 * scale))" click 1; }
click_at 340 35
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 1000
click_at 312 360
# The pointer off the window, so that no control is drawn hovered.
xdotool mousemove 0 0
sleep 0.5

mkdir -p "$(dirname "$output")"
if [ -n "${WHOLE_SCREEN:-}" ]; then
  import -window root "$output"
else
  import -window "$window" "$output"
fi
echo "wrote $output"
