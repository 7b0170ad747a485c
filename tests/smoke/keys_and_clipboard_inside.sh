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

stroke() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mousemove $(( $1 + 40 )) "$2"
    sleep 0.1
    xdotool mousemove $(( $1 + 80 )) "$2"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

stroke $((cx + 100)) $((cy + 100))
xdotool key BackSpace
sleep 0.3
stroke $((cx + 100)) $((cy + 200))
xdotool key space
sleep 0.5

result=$("$probe" 120 100 120 200)
set -- $result
if [ "$1 $2" != "800 584" ]; then
    echo "clipboard picture was [$result], expected 800 x 584"
    exit 1
fi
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
