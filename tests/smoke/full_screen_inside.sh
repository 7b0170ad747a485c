#!/bin/sh
set -eu
program=$1
region=$2
pixel=$3

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# The main window's canvas: four areas' counts of painted pixels and the
# colours at a few points, to compare after the full-screen window.
canvas_state() {
    "$region" "$cx" "$cy" 300 250 $((cx + 300)) "$cy" 300 250 "$cx" $((cy + 250)) 300 250 \
        $((cx + 300)) $((cy + 250)) 300 250
    "$pixel" $((cx + 150)) $((cy + 150)) $((cx + 310)) $((cy + 220)) $((cx + 450)) $((cy + 400))
}

# painted_canvas: the main window's canvas shows something, its state in
# $before.
painted_canvas() {
    before=$(canvas_state)
    case "$before" in "0 0 0 0"*) return 1 ;; esac
}
# screen_lit <x> <y> <w> <h>: how many pixels of a rectangle of the screen
# are not black; screen_shows the same, true when any.
screen_lit() { "$region" "$@"; }
screen_shows() { [ "$(screen_lit "$@")" -gt 0 ]; }
screen_black() { [ "$(screen_lit "$@")" -eq 0 ]; }

# F11: the colour mode from Rainbow down to Standard, for both windows, so
# that every stroke is drawn in the white fore colour. Rainbow starts from
# working channels at 0 and each step raises one or leaves it: a stroke of
# few steps (moves come together on a busy machine) may be drawn in black.
xdotool key F11
# A ring on the main window's surface first, so that its canvas has
# something to keep.
xdotool mousemove $((cx + 400)) $((cy + 300))
drag 250 200 330 240
handled "$win"
poll painted_canvas || { echo "no ring on the main window's surface"; failed=1; }
echo "canvas: $before"

# F9: the full-screen window; its surface lies 32 pixels inside the screen.
xdotool mousemove $((cx + 400)) $((cy + 300))
xdotool key F9
window_named "Spiralz"
full=$found
[ -n "$full" ] || { echo "no full-screen window"; exit 1; }
whole_screen() {
    eval "$(xdotool getwindowgeometry --shell "$full")"
    [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 1024 ]
}
if ! poll whole_screen; then
    echo "the full-screen window is at $X,$Y, ${WIDTH}x$HEIGHT"
    failed=1
fi
poll screen_black 0 0 1280 1024 || { echo "the full-screen window is not black: $(screen_lit 0 0 1280 1024) pixels"; failed=1; }
await "an answer from the full-screen window" answers "$full"

# A drag from right of the surface's centre (640, 512) to below-right of it:
# dots on the pointer and the rings through it.
xdotool mousemove 740 512 mousedown 1
sleep 0.1
xdotool mousemove 760 540
sleep 0.1
xdotool mousemove 780 560
sleep 0.1
xdotool mouseup 1
poll screen_shows 770 550 20 20 || true
poll screen_shows 490 455 20 20 || true
handled "$full"
at_pointer=$("$region" 770 550 20 20)
opposite=$("$region" 490 455 20 20)
corner=$("$region" 40 40 100 100)
margin=$("$region" 0 0 1280 30)
echo "rings: $at_pointer at the pointer, $opposite opposite, $corner in a corner, $margin in the margin"
if [ "$at_pointer" -eq 0 ] || [ "$opposite" -eq 0 ] || [ "$corner" -ne 0 ] || [ "$margin" -ne 0 ]; then
    echo "the drag did not paint its rings where expected"
    failed=1
fi

# Delete: the surface is blank again.
xdotool key Delete
poll screen_black 0 0 1280 1024 || { echo "Delete left $(screen_lit 0 0 1280 1024) pixels"; failed=1; }

# Another stroke, then F9: the main window comes back with its canvas unchanged.
xdotool mousemove 700 600 mousedown 1 mousemove 720 620 mouseup 1
xdotool key F9
poll none_named "Spiralz" || { echo "the full-screen window is still shown after F9"; failed=1; }
await "the main window back" viewable "$win" || exit 1
handled "$win"
find_canvas
after=$(canvas_state)
if [ "$after" != "$before" ]; then
    echo "the canvas changed: before $before, after $after"
    failed=1
fi
finish
