#!/bin/sh
set -eu
program=$1
region=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# The preview box: 12 pixels into the window, 64 below the menu bar, 81 x 65.
px=$((cx - 84))
py=$((cy + 64))
# shown <x> <y> <w> <h>: how many pixels of a rectangle of the preview are
# not black; lit the same on the canvas.
shown() {
    "$region" $((px + $1)) $((py + $2)) "$3" "$4"
}
lit() {
    "$region" $((cx + $1)) $((cy + $2)) "$3" "$4"
}

# shown_at <x> <y> <w> <h> / lit_at: the same, true when something shows.
shown_at() { [ "$(shown "$@")" -gt 0 ]; }
lit_at() { [ "$(lit "$@")" -gt 0 ]; }

pick 5
# Before a drag the sample shows at once, its shadow under it: nothing lit
# below the sample's line once it is painted.
poll shown_at 18 16 63 18 || true
handled "$win"
first=$(shown 18 16 63 18)
under=$(shown 0 36 81 29)
echo "preview before a drag: $first pixels of the sample, $under below it"
[ "$first" -gt 0 ] || { echo "the preview is empty on entering the mode"; failed=1; }
[ "$under" -eq 0 ] || { echo "something below the sample before a drag"; failed=1; }

# A left drag from the box's corner to 30, 25 pixels in: an offset of 450,
# 375 twips. The sample stands at a quarter of the box (20, 16), its grey
# shadow 30 and 25 pixels further right and down, below the sample's line.
xdotool mousemove $((px + 1)) $((py + 1)) mousedown 1
sleep 0.1
xdotool mousemove $((px + 15)) $((py + 12))
sleep 0.1
xdotool mousemove $((px + 30)) $((py + 25))
sleep 0.1
xdotool mouseup 1
poll shown_at 50 42 31 23 || true
handled "$win"
sample=$(shown 18 16 63 18)
shadow=$(shown 50 42 31 23)
beside=$(shown 0 36 48 29)
echo "preview: $sample pixels of the sample, $shadow of the shadow, $beside beside it"
[ "$sample" -gt 0 ] || { echo "no sample in the preview"; failed=1; }
[ "$shadow" -gt 0 ] || { echo "no shadow at the dragged offset"; failed=1; }
[ "$beside" -eq 0 ] || { echo "something under the sample, left of the shadow"; failed=1; }

# A click on the canvas stamps the text at the pointer and its shadow 30 and
# 25 pixels further right and down. The colour mode is Rainbow, whose first
# steps are nearly black, and each stamp steps it on: a few clicks on the same
# point print the text again until it shows.
xdotool mousemove $((cx + 200)) $((cy + 200))
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool click 1
    sleep 0.05
done
poll lit_at 198 198 30 18 || true
poll lit_at 228 218 100 40 || true
handled "$win"
text=$(lit 198 198 30 18)
shadow=$(lit 228 218 100 40)
beside=$(lit 150 218 76 50)
above=$(lit 150 120 300 78)
echo "canvas: $text pixels of the text, $shadow of the shadow, $beside beside it, $above above"
[ "$text" -gt 0 ] || { echo "no text at the pointer"; failed=1; }
[ "$shadow" -gt 0 ] || { echo "no shadow at the offset"; failed=1; }
[ "$beside" -eq 0 ] || { echo "something under the text, left of the shadow"; failed=1; }
[ "$above" -eq 0 ] || { echo "something above the text"; failed=1; }

finish
