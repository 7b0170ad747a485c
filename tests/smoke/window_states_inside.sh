#!/bin/sh
# The part of the window states' smoke test that runs inside the X server.
# Usage: window_states_inside.sh <brindlewick> <wm_probe> [<shot_probe>]
set -eu
program=$1
probe=$2
shot=${3:-}
failed=0
. "$(dirname "$0")/common.sh"

start_window_manager
start_in_scratch_home "$program"
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
settle "$win"
# The screen, in the X server's pixels.
SW=$(scaled 1024) SH=$(scaled 768)
whole="0,0 $SW x $SH"

# inside <window> [<size>]: once the program and the window manager are
# quiet, the frame is wholly on the screen (and of that size, "W x H").
inside() {
    wm_quiet "$1" || return 1
    frame "$1"
    [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$SW" ] && [ $((FY + FH)) -le "$SH" ] &&
        { [ $# -lt 2 ] || [ "$FW x $FH" = "$2" ]; }
}
# on_screen <when> <window> [<size>]: the frame wholly on the screen (and
# of that size): waited for, as the program fits a window the user left
# outside, then seen to stay.
on_screen() {
    poll inside "$2" ${3:+"$3"} || true
    settle "$2"
    if [ "$FX" -lt 0 ] || [ "$FY" -lt 0 ] || [ $((FX + FW)) -gt "$SW" ] || [ $((FY + FH)) -gt "$SH" ]; then
        echo "$1: the frame at $FX,$FY ($FW x $FH) is not wholly on the screen"
        failed=1
    fi
}

# key_resize <when> <window> [<size>] -- <key>...: the window menu's
# Resize, the keys, Return; the configure events of the window and its
# frame counted until the frame is on the screen (at that size) and still.
# The window manager grabs the keyboard as it takes alt+space in: the keys
# after it wait for that (wm_probe sync), or they would go to the program.
key_resize() {
    when=$1 w=$2 size=""
    shift 2
    [ "$1" = -- ] || { size=$1; shift; }
    shift
    take_keyboard "$w"
    watch_configures "$w"
    xdotool key alt+space
    await "the window manager's answer" wm_probe sync 5
    xdotool key z
    # The keys paced as a hand presses them.
    for k in "$@"; do
        sleep 0.15
        xdotool key "$k"
    done
    xdotool key Return
    on_screen "$when" "$w" "$size"
    configures_counted
    echo "$when: $counted"
    [ "$events" -ge 2 ] || { echo "$when: the keys did not resize the window"; failed=1; }
    [ "$events" -le 40 ] || { echo "$when: $events configure events, a fight with the window manager"; failed=1; }
}

# The main window along the screen's top and left edges, grown past them.
key_resize "main window grown up" "$win" -- Up Up Up Up
key_resize "main window grown left" "$win" -- Left Left Left

# The overview of a canvas of the screen's size (Canvas > Size > Screen
# Size, then Layout), grown by keys: put back to its size.
screen_size_canvas
open_overview "overview"
for keys in "Down Down Down Down" "Right Right Right" "Up Up Up"; do
    # shellcheck disable=SC2086 # the keys are words
    key_resize "overview grown ($keys)" "$lo" "$opened" -- $keys
    [ "$FW x $FH" = "$opened" ] || { echo "overview grown ($keys): $FW x $FH, not put back to $opened"; failed=1; }
done
close_overview

# title_double_click <window> <frame> <frame before>: a double-click on the
# window's title bar, then the frame ("X,Y W x H") it should give, waited
# for. A busy machine can part the two clicks by more than the window
# manager's double-click time: a double-click with nothing come of it once
# the window manager and the program are quiet is made again, up to three
# in all. The frame as it ends is in $FX $FY $FW $FH.
framed_as() { wm_quiet "$1" && frame "$1" && [ "$FX,$FY $FW x $FH" = "$2" ]; }
title_double_click() {
    for _ in 1 2 3; do
        xdotool mousemove $((FX + FW / 2)) $((FY + 8)) click --repeat 2 --delay 80 1
        wm_quiet "$1" && frame "$1"
        [ "$FX,$FY $FW x $FH" = "$3" ] && continue
        poll framed_as "$1" "$2" || true
        settle "$1"
        [ "$FX,$FY $FW x $FH" = "$3" ] || return 0
    done
}

# maximise <what> <window>: a double-click on the title bar maximises it
# (the window manager's state says so) over the whole screen; a second one
# restores the frame from before.
maximise() {
    settle "$2"
    before="$FX,$FY $FW x $FH"
    title_double_click "$2" "$whole" "$before"
    state=$(xprop -id "$2" _NET_WM_STATE)
    case $state in
    *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) ;;
    *) echo "$1: not maximised ($state)"; failed=1 ;;
    esac
    [ "$FX,$FY $FW x $FH" = "$whole" ] || { echo "$1: maximised at $FX,$FY $FW x $FH"; failed=1; }
    if [ -n "$shot" ] && [ -n "${SCREENSHOT:-}" ]; then
        "$shot" "$SCREENSHOT/maximised-$1.png" || true
    fi
    title_double_click "$2" "$before" "$whole"
    state=$(xprop -id "$2" _NET_WM_STATE)
    case $state in
    *MAXIMIZED*) echo "$1: still maximised ($state)"; failed=1 ;;
    esac
    [ "$FX,$FY $FW x $FH" = "$before" ] || { echo "$1: restored to $FX,$FY $FW x $FH, not $before"; failed=1; }
    echo "$1: maximised and restored to $before"
}
maximise "main" "$win"

# The main window maximised, then Canvas > Size > 640 x 480: a size the user
# chose, so no longer maximised, and on the screen.
settle "$win"
title_double_click "$win" "$whole" "$FX,$FY $FW x $FH"
[ "$FX,$FY $FW x $FH" = "$whole" ] || { echo "the main window not maximised: $FX,$FY $FW x $FH"; failed=1; }
take_keyboard "$win"
count=$(shown_windows | wc -l)
xdotool mousemove --window "$win" "$(scaled 105)" "$(scaled 8)" click 1
wait_windows $((count + 1))
xdotool key Down Right
wait_windows $((count + 2))
xdotool key Down Down Return
poll titled "$win" " 640 x 480" ||
    { echo "maximised, then 640 x 480: $(xdotool getwindowname "$win")"; failed=1; }
on_screen "maximised, then 640 x 480" "$win"
state=$(xprop -id "$win" _NET_WM_STATE)
case $state in
*MAXIMIZED*) echo "maximised, then 640 x 480: still maximised ($state)"; failed=1 ;;
esac
echo "maximised, then 640 x 480: $FX,$FY $FW x $FH, $(xdotool getwindowname "$win")"

open_tiler
maximise "tiler" "$tile"

if [ "$failed" -ne 0 ]; then
    exit 1
fi
kill "$pid" 2>/dev/null || true
echo "window states: ok"
