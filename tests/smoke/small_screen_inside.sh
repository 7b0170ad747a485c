#!/bin/sh
# The part of the small screens' smoke test that runs inside the X server.
# Usage: small_screen_inside.sh <width>x<height> <brindlewick> [<shot_probe>]
set -eu
size=$1
program=$2
shot=${3:-}
sw=${size%x*}
sh=${size#*x}
failed=0
. "$(dirname "$0")/common.sh"

start_window_manager
work=$(mktemp -d)
export HOME="$work"
cd "$work"
"$program" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT

# The warning first; its OK lets the start go on.
window_named "Optimize Display..."
[ -n "$found" ] || { echo "$size: no warning"; exit 1; }
await "an answer from the warning" answers "$found"
xdotool windowactivate --sync "$found" 2>/dev/null || true
xdotool key Return
window_named "Brindlewick Pro"
win=$found
[ -n "$win" ] || { echo "$size: no main window"; exit 1; }

settle "$win"
echo "$size: frame at $FX,$FY ($FW x $FH)"
if [ "$FX" -lt 0 ] || [ "$FY" -lt 0 ] || [ $((FX + FW)) -gt "$sw" ] || [ $((FY + FH)) -gt "$sh" ]; then
    echo "$size: the frame is not wholly on the screen"
    failed=1
fi
if [ -n "$shot" ] && [ -n "${SCREENSHOT:-}" ]; then
    "$shot" "$SCREENSHOT/small-$size.png" || true
fi

# A click on the title of the menu bar's first menu ("File") opens it: one
# more window of the program's on show.
before=$(shown_windows | wc -l)
more_shown() { [ "$(shown_windows | wc -l)" -gt "$before" ]; }
xdotool mousemove $((cxa + 15)) $((cya + 8)) click 1
if poll more_shown; then
    xdotool key Escape
    await "the menu closed" showing "$before" || failed=1
else
    echo "$size: a click on the menu's title opened nothing"
    failed=1
fi

finish_under_window_manager "$size"
