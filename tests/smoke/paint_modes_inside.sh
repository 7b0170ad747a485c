#!/bin/sh
set -eu
program=$1
probe=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

# stroke [<x> <y>]: a drag of 120 x 80 pixels from that canvas point, its
# steps a tenth of a second apart as a hand makes them.
stroke() {
    sx=$((cx + ${1:-100}))
    sy=$((cy + ${2:-100}))
    xdotool mousemove $sx $sy mousedown 1
    sleep 0.1
    xdotool mousemove $((sx + 60)) $((sy + 40))
    sleep 0.1
    xdotool mousemove $((sx + 120)) $((sy + 80))
    sleep 0.1
    xdotool mouseup 1
}

failed=0
# painted: the probed area's count of pixels not black, in $count.
painted() {
    count=$("$probe" $((cx + 40)) $((cy + 40)) 260 200)
    [ "$count" -ne 0 ]
}
blank() { ! painted; }
# check <name> <strokes>: the canvas cleared (Delete), seen blank, then the
# strokes; the last must paint the probed area.
check() {
    name=$1
    shift
    xdotool mousemove $((cx + 400)) $((cy + 500))
    xdotool key Delete
    await "cleared canvas before $name" blank || exit 1
    # Strokes before the last go outside the probed area.
    strokes=$1
    while [ "$strokes" -gt 1 ]; do stroke 450 350; strokes=$((strokes - 1)); done
    stroke
    if poll painted; then
        echo "$name: $count pixels"
    else
        echo "$name drew nothing"
        failed=1
    fi
}

# F11: the colour mode from Rainbow down to Standard, so that every stroke
# is drawn in the white fore colour. Rainbow starts from working channels at
# 0 and each step raises one or leaves it: a stroke of few steps (moves come
# together on a busy machine) may be drawn in black on the black canvas.
# The modes picked below keep the colour mode.
xdotool key F11
handled "$win"
pick 0 1; check "Shadow" 1
pick 0 2; check "Mirrors N More" 1
pick 0 5; check "SawTooth" 1
# The crazy pencil greets with a message first. Its third press inverts
# whatever the colour: that one is probed.
pick 0 6; wait_windows 2; xdotool key Return; wait_windows 1; check "Crazy Pencil" 3
pick 1 0; check "Single Line" 1
pick 1 1; check "Mirror Lines" 1
pick 1 2; check "Crazy Linez" 1
pick 2 0; check "Simple Shapes" 1
pick 2 2; check "Circle FX" 1
pick 2 3; check "Gradient Spheres" 1
pick 7; check "Eraser" 1
# Last: while its panel is up the letter keys belong to its text box.
pick 5; check "Shadow Text" 1

finish
