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

# A red ring on the main window's surface first, so that its canvas has
# something to keep.
# A window just shown on a loaded machine may miss the first gesture: the
# stroke is tried again, up to three times, until something is painted.
for _ in 1 2 3; do
    xdotool mousemove $((cx + 400)) $((cy + 300))
    xdotool key 2
    sleep 0.2
    drag 250 200 330 240 0.5
    before=$(canvas_state)
    case "$before" in
    "0 0 0 0"*) sleep 1 ;;
    *) break ;;
    esac
done
echo "canvas: $before"
case "$before" in
"0 0 0 0"*) echo "no ring on the main window's surface"; failed=1 ;;
esac

# F9: the full-screen window; its surface lies 32 pixels inside the screen.
xdotool mousemove $((cx + 400)) $((cy + 300))
xdotool key F9
window_named "Spiralz"
[ -n "$found" ] || { echo "no full-screen window"; exit 1; }
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$found")"
if [ "$X" -ne 0 ] || [ "$Y" -ne 0 ] || [ "$WIDTH" -ne 1280 ] || [ "$HEIGHT" -ne 1024 ]; then
    echo "the full-screen window is at $X,$Y, ${WIDTH}x$HEIGHT"
    failed=1
fi
blank=$("$region" 0 0 1280 1024)
[ "$blank" -eq 0 ] || { echo "the full-screen window is not black: $blank pixels"; failed=1; }

# A drag from right of the surface's centre (640, 512) to below-right of it:
# dots on the pointer and the rings through it.
xdotool mousemove 740 512 mousedown 1
sleep 0.1
xdotool mousemove 760 540
sleep 0.1
xdotool mousemove 780 560
sleep 0.1
xdotool mouseup 1
sleep 0.5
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
sleep 0.5
cleared=$("$region" 0 0 1280 1024)
[ "$cleared" -eq 0 ] || { echo "Delete left $cleared pixels"; failed=1; }

# Another stroke, then F9: the main window comes back with its canvas unchanged.
xdotool mousemove 700 600 mousedown 1 mousemove 720 620 mouseup 1
sleep 0.3
xdotool key F9
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "Spiralz" >/dev/null 2>&1 || break
    sleep 0.2
done
if xdotool search --onlyvisible --name "Spiralz" >/dev/null 2>&1; then
    echo "the full-screen window is still shown after F9"
    failed=1
fi
sleep 0.8
find_canvas
after=$(canvas_state)
if [ "$after" != "$before" ]; then
    echo "the canvas changed: before $before, after $after"
    failed=1
fi
finish
