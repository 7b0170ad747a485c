#!/bin/sh
set -eu
program=$1
probe=$2

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

# Single Line, the first item of the second submenu, which draws in the
# colour as it stands (a mode that steps the rainbow colour at every part of
# a stroke may pass through black); pick waits for the menu to open and to
# close, so no stroke goes to a closing menu.
pick 1 0

# stroke <x> <y>: a drag of 80 pixels to the right, its steps a tenth of a
# second apart as a hand makes them.
stroke() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mousemove $(( $1 + 40 )) "$2"
    sleep 0.1
    xdotool mousemove $(( $1 + 80 )) "$2"
    sleep 0.1
    xdotool mouseup 1
}

# The program takes its input in order: the canvas goes to the clipboard
# (Space) once the strokes and BackSpace before it are done, so the
# picture that comes there tells what they did.
stroke $((cx + 100)) $((cy + 100))
xdotool key BackSpace
stroke $((cx + 100)) $((cy + 200))
xdotool key space

copied() {
    result=$("$probe" 120 100 120 200)
    case "$result" in "800 584 "*) return 0 ;; esac
    return 1
}
if ! poll copied; then
    echo "clipboard picture was [$result], expected 800 x 584"
    exit 1
fi
set -- $result
if [ "$3" != "000000" ]; then
    echo "the first stroke is still there: [$result]"
    exit 1
fi
if [ "$4" = "000000" ]; then
    echo "the second stroke is missing: [$result]"
    exit 1
fi
xdotool key Escape
wait $pid
trap - EXIT
echo "ok: clipboard [$result]"
