#!/bin/sh
set -eu
program=$1
pixel=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

failed=0
# at <x> <y>: the colour (rrggbb) at a canvas point on the screen.
at() {
    "$pixel" $((cx + $1)) $((cy + $2))
}

# A box outline from (200, 150) to (400, 300) on the cleared canvas.
pick 2 0
xdotool mousemove $((cx + 400)) $((cy + 500))
xdotool key Delete
drag 200 150 400 300
drawn() {
    edge=$(at 200 225)
    inside=$(at 300 225)
    [ "$edge" != "$inside" ]
}
poll drawn || { echo "no box drawn"; failed=1; }
outside=$(at 100 225)
far=$(at 600 400)
echo "box: edge $edge, inside $inside, outside $outside"

# FloodFill, a click inside the box: the inside seen filled, the click
# taken in, then the rest looked at.
pick 8
xdotool mousemove $((cx + 300)) $((cy + 225)) click 1
changed() {
    filled=$(at 300 225)
    [ "$filled" != "$inside" ]
}
poll changed || true
handled "$win"
corner=$(at 202 152)
echo "after the fill: inside $filled ($corner at its corner), outside $(at 100 225)"
[ "$filled" != "$inside" ] || { echo "the inside was not filled"; failed=1; }
[ "$corner" = "$filled" ] || { echo "the inside was filled only in part"; failed=1; }
[ "$(at 200 225)" = "$edge" ] || { echo "the box's edge changed"; failed=1; }
[ "$(at 100 225)" = "$outside" ] || { echo "the fill leaked out of the box"; failed=1; }
[ "$(at 600 400)" = "$far" ] || { echo "the fill reached the far canvas"; failed=1; }

finish
