#!/bin/sh
set -eu
program=$1
pixel=$2
region=$3

# The explorer opens in the folder the program starts in, one with a single
# 2 x 2 picture, red and green over blue and white (a 24-bit BMP, rows
# bottom up).
home=$(mktemp -d)
printf 'BM\106\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\002\0\0\0\002\0\0\0\001\0\030\0\0\0\0\0\020\0\0\0\023\013\0\0\023\013\0\0\0\0\0\0\0\0\0\0' >"$home/quarters.bmp"
printf '\377\0\0\377\377\377\0\0\0\0\377\0\377\0\0\0' >>"$home/quarters.bmp"
export HOME="$home"
cd "$home"

. "$(dirname "$0")/common.sh"
start_program "$program"
trap 'kill $pid 2>/dev/null || true; rm -rf "$home"' EXIT
find_canvas
# The panel and the explorer lie in the window's client area, which starts
# 96 pixels left of the canvas, at its top.
ox=$((cx - 96))
oy=$cy

failed=0
click_client() {
    xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
}
# lit <x> <y> <w> <h>: how many pixels of a canvas rectangle are not black.
lit() { "$region" $((cx + $1)) $((cy + $2)) "$3" "$4"; }
# lit_is <op> <n> <x> <y> <w> <h>: that count compared (test's -gt, -eq...).
lit_is() {
    count=$(lit "$3" "$4" "$5" "$6")
    test "$count" "$1" "$2"
}
# cleared: Delete, and the canvas seen black.
cleared() {
    xdotool key Delete
    await "a cleared canvas" lit_is -eq 0 0 0 800 584 || exit 1
}

# Collage Mode opens the explorer: the picture is chosen from its file list
# and selected; a 4 x 40 box then gets it stretched, each quarter 2 x 20.
pick 6 0
click_client 340 96
click_client 358 264
drag 500 100 504 140
expect "collage, top left" 596 100 ff0000
expect "collage, top right" 599 119 00ff00
expect "collage, bottom left" 596 120 0000ff
expect "collage, bottom right" 599 139 ffffff
expect "collage, beside it" 600 120 000000

# Canvas Gradients, the linear blend (style 3: three steps down bar 1), from
# the white drawing colour to the grey second colour, down the canvas.
pick 10
for _ in 1 2 3; do click_client 76 93; done
click_client 28 148
expect "blend, first row" 150 0 ffffff
expect "blend, middle row" 150 292 bfbfbf
expect "blend, last row" 150 583 808080

# Mini Gradients: a box dragged out floats under its grey frame.
cleared
pick 2 1
drag 100 100 300 250
poll lit_is -gt 0 97 150 6 20 || { echo "no frame round the gradient box"; failed=1; }
# The grey diamonds drawn in it (the white basic colour) light its middle.
poll lit_is -eq 400 190 165 20 20 || { echo "the gradient box's middle: $count of 400 pixels lit"; failed=1; }

# Canvas Gradients, diamonds (style 0, as the panel starts) from the action
# button: light grey at the centre of the canvas; at the middle of its left
# edge the black outer rings, under the 8-pixel pen of the third ring, the
# first in colour.
pick 10
click_client 28 148
expect "diamonds, centre" 496 292 fefefe
expect "diamonds, left edge" 96 292 010101

# GeoSpiralz over the whole cleared canvas from the action button: its 217
# points take 2.2 s; the figure reaches 263 pixels right of the centre, and
# once done (still for a second, 2.2 s on at the soonest) its lines, joining
# points a third of a turn apart, have left the middle clear. A mode picked
# afterwards keeps it.
cleared
pick 2 4
began=$(now_ms)
click_client 28 148
poll lit_is -gt 0 580 282 100 20 || true
done_drawing() { unchanged 1000 lit 0 0 800 584 && [ "$(now_ms)" -ge $((began + 2170)) ]; }
still_since=0
await "the full spiral done" done_drawing || failed=1
for step in "drawn" "kept"; do
    ring=$(lit 580 282 100 20)
    centre=$(lit 350 242 100 100)
    if [ "$ring" -eq 0 ] || [ "$centre" -ne 0 ]; then
        echo "the full spiral $step: $ring pixels on its ring, $centre in the middle"
        failed=1
    fi
    pick 7
    handled "$win"
done

[ "$failed" -eq 0 ] || exit 1
xdotool key Escape
wait $pid
echo "ok"
