#!/bin/sh
set -eu
program=$1
probe=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# The help line's area: the panel column left of the canvas, below the value
# bars and above the panel's foot.
help_area() {
    "$probe" $((cx - 92)) $((cy + 232)) 88 200
}
# The moves are taken in and the line repainted (handled) before it is read.
# over_canvas: a few moves over the canvas, then the line as it shows.
over_canvas() {
    xdotool mousemove $((cx + 300)) $((cy + 200))
    sleep 0.1
    xdotool mousemove $((cx + 320)) $((cy + 210))
    handled "$win" >&2
    help_area
}
# over_label: the same over the shape bar's label.
over_label() {
    xdotool mousemove $((cx - 96 + 57)) $((cy + 150))
    sleep 0.1
    xdotool mousemove $((cx - 96 + 58)) $((cy + 152))
    handled "$win"
}

pick 0 0
pencil=$(over_canvas)
pick 1 0
line=$(over_canvas)
pick 2 0
shapes=$(over_canvas)
echo "help areas: pencil $pencil, line $line, shapes $shapes"
[ "$pencil" != "$line" ] || { echo "Freehand Pencil and Draw Line show the same help"; failed=1; }
[ "$line" != "$shapes" ] || { echo "Draw Line and Simple Shapes show the same help"; failed=1; }
[ "$pencil" != "$shapes" ] || { echo "Freehand Pencil and Simple Shapes show the same help"; failed=1; }

# The shape bar's label: its hint, then the canvas puts the mode's help back.
# (The label shows left of its bar.)
over_label
hint=$(help_area)
echo "the shape bar's hint: $hint"
[ "$hint" != "$shapes" ] || { echo "hovering the shape bar's label gave no hint"; failed=1; }
[ "$(over_canvas)" = "$shapes" ] || { echo "the canvas did not put the mode's help back"; failed=1; }

# The same from the window's bare background, the strip right of the canvas.
over_label
[ "$(help_area)" = "$hint" ] || { echo "no hint the second time"; failed=1; }
xdotool mousemove $((X + WIDTH - 10)) $((cy + 280))
sleep 0.1
xdotool mousemove $((X + WIDTH - 11)) $((cy + 281))
handled "$win"
[ "$(help_area)" = "$shapes" ] || { echo "the window background did not put the mode's help back"; failed=1; }

# FloodFill has no help: the line stays as the panel setup left it.
pick 8
handled "$win"
before=$(help_area)
after=$(over_canvas)
echo "FloodFill: before $before, after $after"
[ "$before" = "$after" ] || { echo "a mode without help changed the line"; failed=1; }
[ "$after" != "$shapes" ] || { echo "the panel setup did not empty the line"; failed=1; }

finish
