#!/bin/sh
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
pixel=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
start_program "$program"
find_canvas

failed=0

filled_box

# "Select for Tranparency" and a rectangle round the box: the editor opens
# with the selection.
pick 9 3
drag 150 100 450 350
window_named "Brindlewick Transparency Tool"
ed=$found
[ -n "$ed" ] || { echo "the transparency editor did not open"; exit 1; }
take_keyboard "$ed"
eval "$(xdotool getwindowgeometry --shell "$ed" | sed 's/^/E/')"
# The picture: right of the 48-pixel tool column, below the menu bar.
menubar=19
ox=$((EX + 48)) oy=$((EY + menubar))
expect "the selection in the editor" 100 80 "$box"
expect "the selection in the editor" 20 20 "$ground"

# menu <x> <keys>...: a menu-bar entry of the editor, by its place, and the
# keys once its menu shows.
menu() {
    x=$1
    shift
    bar_menu $((EX + x)) $((EY + 8)) "$@"
}
# erase <x1> <x2> <y>: the eraser held down along a row, a few pixels a move.
erase() {
    xdotool mousemove $((ox + $1)) $((oy + $3)) mousedown 1
    x=$1
    while [ "$x" -le "$2" ]; do
        xdotool mousemove $((ox + x)) $((oy + $3))
        x=$((x + 3))
    done
    xdotool mouseup 1
}

# The key colour is the ground's (black at load): erase a row of the box.
erase 60 240 120
expect "erased" 100 120 "$ground"
handled "$ed"
expect "left as it was" 100 80 "$box"

# "Zoom" > "X 2", a row erased on the magnified view, "Normal".
menu 100 Down Return
handled "$ed"
expect "magnified" 200 160 "$box"
erase 120 260 200
menu 100 Down Return
expect "erased on the magnified view" 100 100 "$ground"
handled "$ed"
expect "between the two rows" 100 110 "$box"
expect "erased" 100 120 "$ground"

# "Set Selection", a rectangle, "Done".
xdotool mousemove $((EX + 171)) $((EY + 8)) click 1
# The rectangle is dragged on the editor's picture.
cx=$ox cy=$oy
drag 20 20 280 230
poll titled "$ed" "^Transparency Ready\.\.\.$" || true
title=$(xdotool getwindowname "$ed")
[ "$title" = "Transparency Ready..." ] || { echo "after the cut-out the caption reads [$title]"; failed=1; }
# The menu bar now reads "Erase" where it read "Set Selection".
xdotool mousemove $((EX + 195)) $((EY + 8)) click 1
await "the editor hidden" hidden "$ed" || failed=1

# Back on the canvas, the cut-out (taken at the canvas's (170, 120)) stamped
# an eighth of the canvas up and left of the click. In place, the erased rows
# leave the box showing through; elsewhere they leave the ground.
find_canvas
ox=$cx oy=$cy
xdotool mousemove $((cx + 270)) $((cy + 193)) click 1
handled "$win"
expect "the erased row left out in place" 250 220 "$box"
expect "the magnified row left out in place" 250 200 "$box"
xdotool mousemove $((cx + 570)) $((cy + 443)) click 1
expect "the stamp's box" 600 420 "$box"
handled "$win"
import -window root "${SCREENSHOT:-/dev/null}" 2>/dev/null || true
expect "the stamp's erased row" 560 470 "$ground"
expect "the stamp's magnified row" 560 450 "$ground"
expect "outside the stamp" 750 560 "$ground"

finish
