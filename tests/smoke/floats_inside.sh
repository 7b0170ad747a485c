#!/bin/sh
set -eu
program=$1
region=$2
clip_put=$3
clip_probe=$4

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

# click <button> <x> <y> on the canvas.
click() {
    xdotool mousemove $((cx + $2)) $((cy + $3)) click "$1"
}
failed=0
# shows <what> <x> <y> <w> <h> yes|no: waits for the canvas area on screen
# to show anything but black (yes) or only black (no). Each is checked once
# the step before has shown its own change.
shows_now() {
    count=$("$region" $((cx + $1)) $((cy + $2)) "$3" "$4")
    if [ "$5" = yes ]; then [ "$count" -ne 0 ]; else [ "$count" -eq 0 ]; fi
}
shows() {
    poll shows_now "$2" "$3" "$4" "$5" "$6" || { echo "$1: expected $6, $count pixels not black"; failed=1; }
}
# clipboard_size <w> <h> [<x> <y> ...]: waits for a picture of that size on
# the clipboard, which another program or the program may still be putting
# there; $clip is what the probe read last (the size, then the colours at
# the points).
clip_sized() {
    size="$1 $2"
    shift 2
    clip=$("$clip_probe" "$@")
    case "$clip" in "$size"*) return 0 ;; esac
    return 1
}
clipboard_size() { poll clip_sized "$@"; }

# A white one-pixel pencil stroke along y = 100, from x = 100 to 180: F11
# takes the colour mode from Rainbow down to Standard.
pick 0 0
xdotool key F11
drag 100 100 180 100
shows "the stroke" 130 97 20 7 yes

# Select Rectangle round it, then carried by a press and drag elsewhere: the
# pointer holds the 110 x 30 box a sixth in, so it lands at (402, 315) and
# the stroke in it along y = 325. A click on it drops it there.
pick 9 0
drag 90 90 200 120
drag 400 300 420 320
shows "the carried selection" 440 322 20 7 yes
shows "the stroke under the selection's first place" 130 97 20 7 yes
click 1 457 330

# Select and Clear round the stroke, carried to (402, 465): its first place
# is cleared; a right click on it cancels it and the stroke comes back.
pick 9 2
shows "the dropped selection" 440 322 20 7 yes
drag 90 90 200 120
drag 400 450 420 470
shows "the cleared place" 130 97 20 7 no
shows "the carried cleared selection" 440 472 20 7 yes
click 3 457 480
shows "the stroke put back" 130 97 20 7 yes
shows "where the cancelled selection was" 440 472 20 7 no

# A green 60 x 40 picture pasted (Insert) lands 32 pixels in; carried by a
# press and drag, it lands at (600, 103); a click drops it.
"$clip_put" 60 40 00ff00 >/dev/null &
put=$!
trap 'kill $pid $put 2>/dev/null || true' EXIT
clipboard_size 60 40 || { echo "the picture to paste never reached the clipboard"; exit 1; }
xdotool mousemove $((cx + 400)) $((cy + 500))
xdotool key Insert
shows "the pasted picture" 50 45 20 10 yes
drag 600 100 610 110
shows "where the paste was" 50 45 20 10 no
shows "the carried paste" 615 115 30 20 yes
click 1 630 120

# The canvas itself, copied (Space) for another program to read: the
# dropped selection and paste are in it, the cancelled selection is not.
xdotool key space
clipboard_size 800 584 140 100 450 325 630 120 60 52 450 475 || true
kill $put 2>/dev/null || true
result=$clip
set -- $result
if [ "$*" != "800 584 ffffff ffffff 00ff00 000000 000000" ]; then
    echo "the canvas on the clipboard was [$result]"
    failed=1
fi

[ "$failed" -eq 0 ] || exit 1
xdotool key Escape
wait $pid
trap - EXIT
echo "ok: canvas [$result]"
