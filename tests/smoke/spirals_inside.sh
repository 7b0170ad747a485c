#!/bin/sh
set -eu
program=$1
region=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
seen=$(mktemp)
watcher=""
trap 'kill $pid $watcher 2>/dev/null || true; rm -f "$seen"' EXIT

# The figure is paced by the clock: a program held up draws the points it
# is behind at once, unseen, so a figure ends on time on a busy machine too,
# and a probe started anew for each look may first see it done. One probe
# watches throughout instead.
# watch_canvas <x> <y> <w> <h>...: from now on, a line in $seen for each grab
# of the screen: the time (ms) and the count of pixels not black in each
# canvas rectangle.
watch_canvas() {
    [ -z "$watcher" ] || kill "$watcher"
    rects=""
    while [ $# -ge 4 ]; do
        rects="$rects $((cx + $1)) $((cy + $2)) $3 $4"
        shift 4
    done
    # shellcheck disable=SC2086 # the rectangles are words
    "$region" watch $rects >"$seen" &
    watcher=$!
    await "a look at the screen" test -s "$seen"
}
# begun: the last grab shows something in the first rectangle.
begun() { awk 'NF > 1 { n = $2 } END { exit !(n > 0) }' "$seen"; }
# growing: a grab showed part of the figure, a later one more of it.
growing() { awk 'NF > 1 && $2 > 0 && !f { f = $2 } NF > 1 { n = $2 } END { exit !(f && n > f) }' "$seen"; }
# settled <ms>: the count in the first rectangle has stayed as it is for a
# second of grabs, the last of them at that time or later.
settled() {
    awk -v since="$1" 'NF > 1 { if ($2 != n) { n = $2; t0 = $1 } t = $1 }
        END { exit !(t >= since && t - t0 >= 1000) }' "$seen"
}

# GeoSpiralz, Mini Mode: the option box at (16, 72) in the panel, 25 pixels
# square (a pause before the drag, as a hand makes).
pick 2 4
xdotool mousemove $((cx - 96 + 28)) $((cy + 84)) click 1
sleep 0.3

# A 200 x 200 box: at density 3 the spiral's 217 points take 2.2 s. It is
# seen in part, then growing, then complete: still from 2.2 s after the
# drag on. Nothing is drawn outside the box meanwhile.
watch_canvas 100 100 200 200 320 100 100 100
began=$(now_ms)
drag 100 100 300 300
await "the spiral growing in the box" growing || failed=1
await "the spiral complete" settled $((began + 2170)) || failed=1
# The first count seen, the last, and the most outside the box.
# shellcheck disable=SC2046 # three numbers
set -- $(awk 'NF > 2 && $2 > 0 && !f { f = $2 } NF > 2 { n = $2; if ($3 > out) out = $3 } END { print f + 0, n + 0, out + 0 }' "$seen")
early=$1 late=$2 outside=$3
if [ "$failed" -ne 0 ] || [ "$outside" -ne 0 ]; then
    echo "the spiral in the box: first seen at $early pixels, $late at the end, up to $outside outside"
    failed=1
fi

# Density 8, the bar's top (its upper arrow raises it; a pause after the
# clicks, as a hand makes): 577 points, 5.8 s.
# Another box, and Esc once its spiral has begun: the program ends within
# a moment, before the figure could be done, not when it is.
xdotool mousemove $((cx - 96 + 72)) $((cy + 139)) click --repeat 6 --delay 150 1
sleep 0.3
watch_canvas 400 100 200 200
began=$(now_ms)
drag 400 100 600 300
await "the second spiral begun" begun || exit 1
xdotool key Escape
await "the end of the program after Esc" ended || exit 1
took=$(($(now_ms) - began))
if [ "$took" -ge 5760 ]; then
    echo "the program ended $took ms after the drag, no sooner than the figure would be done"
    failed=1
fi
[ "$failed" -eq 0 ] || exit 1
wait $pid || true
trap 'kill $watcher 2>/dev/null || true; rm -f "$seen"' EXIT
echo "ok: spiral seen at $early, then $late pixels; Esc ended the program $took ms into the next"
