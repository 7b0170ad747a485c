#!/bin/sh
set -eu
program=$1
pixel=$2
region=$3

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# The frame lies 16 pixels into the viewport; its text box 16 and 32 pixels
# into the frame, 609 x 305 pixels.
tx=$((cx + 32))
ty=$((cy + 48))
text_area() { "$region" $((tx + 10)) $((ty + 10)) 560 280; }

xdotool mousemove $((cx + 400)) $((cy + 500))
xdotool key Delete
handled "$win"
before=$("$pixel" $((tx + 300)) $((ty + 150)))
empty=$(text_area)

xdotool key F2
frame_shown() {
    shown=$("$pixel" $((tx + 300)) $((ty + 150)))
    top=$(text_area)
    [ "$shown" != "$before" ] && [ "$top" != "$empty" ]
}
poll frame_shown || true
# The frame fully painted, before the scroll is compared with it.
handled "$win"
top=$(text_area)
echo "text box: $before on the canvas, $shown with the frame; lit pixels $empty, $top"
[ "$shown" != "$before" ] || { echo "F2 showed no help frame"; failed=1; }
[ "$top" != "$empty" ] || { echo "no text in the help box"; failed=1; }

# Scrolling moves other lines into the box (a pause for the click to give
# the box the keyboard).
xdotool mousemove $((tx + 300)) $((ty + 150)) click 1
sleep 0.2
xdotool key Next Next
scrolled_on() {
    scrolled=$(text_area)
    [ "$scrolled" != "$top" ]
}
poll scrolled_on || true
echo "lit pixels after two pages down: $scrolled"
[ "$scrolled" != "$top" ] || { echo "the help text did not scroll"; failed=1; }

xdotool mousemove $((cx + 700)) $((cy + 500))
xdotool key F2
frame_gone() {
    after=$("$pixel" $((tx + 300)) $((ty + 150)))
    [ "$after" = "$before" ]
}
poll frame_gone || { echo "F2 again left $after where the canvas showed $before"; failed=1; }

finish
