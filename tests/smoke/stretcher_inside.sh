#!/bin/sh
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
pixel=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)

. "$here/common.sh"
start_in_scratch_home "$program"
find_canvas

failed=0
# bmp_size <file>: the width and height a .bmp file's header gives.
bmp_size() {
    echo "$(od -An -tu4 -j18 -N4 "$1" | tr -d ' ') $(od -An -tu4 -j22 -N4 "$1" | tr -d ' ')"
}

filled_box

# "Image Toolz" > "Image Stretcher" from the menu bar. Its caption is the
# picture's size, so it is found as the program's one shown window other
# than the main window.
bar_menu $((X + 241)) $((Y + 8)) Down Down Return
other_shown() {
    st=$(shown_windows | grep -vx "$win" | head -n 1 || true)
    [ -n "$st" ]
}
await "the stretcher" other_shown || exit 1
take_keyboard "$st"

# place: the picture area right of the 8-pixel margin, below the menu bar.
menubar=19
place() {
    eval "$(xdotool getwindowgeometry --shell "$st" | sed 's/^/S/')"
    ox=$((SX + 8)) oy=$((SY + menubar))
    MX=$SX MY=$SY
}
place
# menu <n>: the n-th shown item of the "File" menu.
menu() { menu_item 20 "$1"; }

# "Load Brindlewick": the canvas, stretched at once over the area.
menu 3
handled "$st"
echo "loaded: [$(xdotool getwindowname "$st")]"

# A larger window stretches the canvas anew over the area, whose size in
# pixels the caption gives: 476 wide, so the box lies from x 119 to 238,
# and at least 380 high, so from y 98 or below to 195 or beyond.
xdotool windowsize "$st" 500 400
poll titled "$st" "^ 476 x [0-9]*$" || true
handled "$st"
place
title=$(xdotool getwindowname "$st")
area=$(echo "$title" | sed -n 's/^ \([0-9]*\) x \([0-9]*\)$/\1 \2/p')
echo "resized: [$title]"
case "$area" in
"476 "*) ;;
*) echo "after the resize the caption reads [$title]"; failed=1 ;;
esac
expect "the stretched box" 178 155 "$box"
expect "the stretched ground" 50 50 "$ground"
expect "the stretched ground" 300 300 "$ground"

# A crop dragged over the box's corner, then "Save Selection".
cx=$ox cy=$oy
drag 200 180 260 230
poll titled "$st" "^Selection Ready To Be Saved\.\.\.$" || true
title=$(xdotool getwindowname "$st")
[ "$title" = "Selection Ready To Be Saved..." ] || { echo "after the crop the caption reads [$title]"; failed=1; }
import -window root "${SCREENSHOT:-/dev/null}" 2>/dev/null || true
menu 5
save_as "Save Cropped Image As" crop
saved "$work/crop.bmp" && [ "$(bmp_size "$work/crop.bmp")" = "60 50" ] ||
    { echo "the crop was not saved at 60 x 50"; failed=1; }

# "Save Image": the stretched picture at the window's size.
menu 4
save_as "Save Strecthed Image As" stretched
saved "$work/stretched.bmp" && [ "$(bmp_size "$work/stretched.bmp")" = "$area" ] ||
    { echo "the stretched picture was not saved at the area's size [$area]"; failed=1; }

# The stretcher has no keys and, without a window manager, no close box
# to click: the program is ended from outside.
[ "$failed" -eq 0 ] || exit 1
echo "ok"
