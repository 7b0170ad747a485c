#!/bin/sh
set -eu
program=$1
region=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# painted <what> <x> <y> <w> <h>: how many pixels of the canvas area on
# screen are not black.
painted() { "$region" $((cx + $2)) $((cy + $3)) "$4" "$5"; }

# GeoSpiralz, Mini Mode: the option box at (16, 72) in the panel, 25 pixels square.
pick 2 4
xdotool mousemove $((cx - 96 + 28)) $((cy + 84)) click 1
sleep 0.3

# A 200 x 200 box: at density 3 the spiral's 217 points take 2.2 s. Half-way
# it has begun and is not done; then it is complete.
drag 100 100 300 300 0
sleep 0.8
early=$(painted "the spiral begun" 100 100 200 200)
sleep 2.5
late=$(painted "the spiral done" 100 100 200 200)
outside=$(painted "outside the box" 320 100 100 100)
if [ "$early" -eq 0 ] || [ "$late" -le "$early" ] || [ "$outside" -ne 0 ]; then
    echo "the spiral in the box: $early pixels after 0.8 s, $late at the end, $outside outside"
    failed=1
fi

# Another box, and Esc while its spiral is being drawn: the program ends
# within a moment, not when the figure is done.
drag 400 100 600 300 0
sleep 0.5
xdotool key Escape
ended=no
for _ in $(seq 1 10); do
    if ! kill -0 "$pid" 2>/dev/null; then ended=yes; break; fi
    sleep 0.1
done
if [ "$ended" != yes ]; then
    echo "the program was still running 1 s after Esc during a spiral"
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
wait $pid || true
trap - EXIT
echo "ok: spiral $early then $late pixels; Esc ended the program during the next"
