#!/bin/sh
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
pixel=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
clip_put=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
here=$(cd "$(dirname "$0")" && pwd)

. "$here/common.sh"
start_in_scratch_home "$program"
find_canvas

failed=0

filled_box
# A green picture on the clipboard, as another program would put it there.
"$clip_put" 60 40 00ff00 >"$work/clip_put" &
clip=$!
trap 'kill $pid $clip 2>/dev/null || true; rm -rf "$work"' EXIT
await "the picture on the clipboard" grep -q ready "$work/clip_put"

# "Image Toolz" > "Image Blender" from the menu bar.
bar_menu $((X + 241)) $((Y + 8)) Down Return
window_named "Brindlewick Image Blender"
bl=$found
[ -n "$bl" ] || { echo "the blender did not open"; exit 1; }
take_keyboard "$bl"
eval "$(xdotool getwindowgeometry --shell "$bl" | sed 's/^/B/')"
# The stage: right of the 112-pixel left panel, below the menu bar.
menubar=19
ox=$((BX + 112)) oy=$((BY + menubar))

MX=$BX MY=$BY

# "File" > "Load Brindlewick": image one, the canvas stretched to the
# 801 x 600 stage.
menu_item 60 2
expect "image one's box" 300 230 "$box"
expect "image one's ground" 100 100 "$ground"
# "Edit" > "Paste": image two.
menu_item 100 2
expect "image two" 300 230 00ff00

# The run button: half and half, halves to even.
xdotool mousemove $((BX + 84)) $((BY + menubar + 204)) click 1
expect "the blend over the box" 300 230 80ff80
expect "the blend over the ground" 100 100 008000
title=$(xdotool getwindowname "$bl")
echo "blended: [$title]"
import -window root "${SCREENSHOT:-/dev/null}" 2>/dev/null || true

# "File" > "Save" (shown once the blend has run): the file dialog, a name, OK.
menu_item 60 5
save_as "Save Blended Image As" blended
saved "$work/blended.bmp" || { echo "nothing was saved"; failed=1; }

kill $clip 2>/dev/null || true
xdotool windowfocus --sync "$win" 2>/dev/null || true
finish
