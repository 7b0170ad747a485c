#!/bin/sh
set -eu
program=$1
region=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# lit <x> <y> <w> <h>: how many pixels of that canvas rectangle are not black.
lit() {
    "$region" $((cx + $1)) $((cy + $2)) "$3" "$4"
}
# lit_in <x> <y> <w> <h>: something is lit in that canvas rectangle.
lit_in() { [ "$(lit "$@")" -gt 0 ]; }
blank() { [ "$(lit 0 0 800 584)" -eq 0 ]; }
clear_canvas() {
    xdotool mousemove $((cx + 400)) $((cy + 500))
    xdotool key Delete
    await "a cleared canvas" blank || exit 1
}
# The modes repeat while the button is held, each at its own pace in the
# program's time: a busy program may take the press and the release in
# together. So the button is held, as a person would hold it, until what
# it draws shows; the release is then taken in (handled) before the
# drawing is counted.
# hold <x> <y> <seconds> <rectangle>: the left button held still at a
# canvas point for that long, and then until the rectangle shows something.
hold() {
    xdotool mousemove $((cx + $1)) $((cy + $2)) mousedown 1
    sleep "$3"
    shift 3
    poll lit_in "$@" || true
    xdotool mouseup 1
    handled "$win"
}

# shake <x> <y>: the pointer moved by a pixel and back, ten times.
shake() {
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((cx + $1 + 1)) $((cy + $2))
        sleep 0.05
        xdotool mousemove $((cx + $1)) $((cy + $2))
        sleep 0.05
    done
}
# wobble <x> <y> <rectangle>: the left button held at a canvas point while
# the pointer shakes by a pixel, so that the repeating modes run and the
# colour steps on, until the rectangle shows something.
wobble() {
    xdotool mousemove $((cx + $1)) $((cy + $2)) mousedown 1
    shake "$1" "$2"
    wx=$1 wy=$2
    shift 2
    shaken_lit() { lit_in "$@" || { shake "$wx" "$wy"; false; }; }
    poll shaken_lit "$@" || true
    xdotool mouseup 1
    handled "$win"
}

# only_near <what> <near: x y w h> <around: x y w h>: something was drawn in
# the near rectangle and nothing else in the larger one round it.
only_near() {
    near=$(lit "$2" "$3" "$4" "$5")
    around=$(lit "$6" "$7" "$8" "$9")
    echo "$1: $near pixels near the pointer, $around in the square round it"
    [ "$near" -gt 0 ] || { echo "$1: nothing drawn"; failed=1; }
    [ "$around" -eq "$near" ] || { echo "$1: drawn far from the pointer"; failed=1; }
}

# AirBrush, spread 5 (18 twips a step): dots at most 6 pixels from the
# pointer, with the pen's width round them; nothing further out. The colour
# mode is Rainbow, whose first steps are nearly black: the pointer wobbles by
# a pixel so that the moves step the colour on.
pick 0 3
clear_canvas
wobble 300 200 285 185 31 31
only_near AirBrush 285 185 31 31 250 150 101 101

# Brushes: the first shape, Horizontal, at size 4 is a line 16 pixels either
# side of the pointer (one more for the shake); the stamps repeat while the
# pointer moves.
pick 3 0
clear_canvas
wobble 300 200 282 198 38 5
only_near Brushes 282 198 38 5 250 150 101 101

# Boxes N Bubblez, boxes: random figures at random sizes up to 12 reach at
# most 192 pixels either side of the pointer, 128 above and 256 below.
pick 3 1
clear_canvas
hold 400 150 0.6 206 20 389 389
only_near Boxes 206 20 389 389 100 0 600 500

# Boxes N Bubblez with the bubbles option (the check box at the panel's top
# left): spread 5 (180 twips a step) puts the centres up to 60 pixels out,
# the radius is at most 24 pixels.
pick 3 1
xdotool mousemove $((cx - 96 + 28)) $((cy + 84)) click 1
clear_canvas
hold 300 250 0.5 200 150 201 201
only_near Bubbles 200 150 201 201 150 100 301 301

# Text Brush, last: while its panel is up the letter keys belong to its text
# box. Held 0.5 s at 200 ms a tick, and until the repeats show: the first
# print starts 7 pixels left of the pointer with its top at the pointer; the
# next ones run down the left edge, two lines under it (the text ends with a
# line break).
pick 3 2
clear_canvas
hold 300 100 0.5 0 140 200 200
first=$(lit 290 100 200 40)
above=$(lit 0 40 800 58)
before=$(lit 0 0 290 140)
edge=$(lit 0 140 200 200)
echo "Text Brush: $first at the pointer, $edge down the left edge"
[ "$first" -gt 0 ] || { echo "no text at the pointer"; failed=1; }
[ "$above" -eq 0 ] || { echo "text above the pointer"; failed=1; }
[ "$before" -eq 0 ] || { echo "text left of the pointer on its line"; failed=1; }
[ "$edge" -gt 0 ] || { echo "no repeated text down the left edge"; failed=1; }

finish
