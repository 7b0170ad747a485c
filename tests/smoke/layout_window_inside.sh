#!/bin/sh
# The part of the overview's smoke test that runs inside the X server.
# Usage: layout_window_inside.sh <brindlewick> <pixel_probe> <wm_probe> [<shot_probe>]
set -eu
program=$1
pixel=$2
probe=$3
shot=${4:-}
failed=0
. "$(dirname "$0")/common.sh"
# The screen in the X server's pixels.
SW=$(scaled 1024) SH=$(scaled 768)

# le32 <n>: four bytes, little-endian.
le32() {
    printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $((($1 >> 8) & 255)))"
    printf "\\$(printf %03o $((($1 >> 16) & 255)))\\$(printf %03o $((($1 >> 24) & 255)))"
}
# The picture: 4000 x 3000, 24 bits, grey with its lower third white (rows
# run from the bottom up in the file).
work=$(mktemp -d)
data=$((4000 * 3000 * 3))
{
    printf 'BM'; le32 $((54 + data)); le32 0; le32 54
    le32 40; le32 4000; le32 3000; printf '\001\000\030\000'; le32 0; le32 "$data"; le32 2835; le32 2835; le32 0; le32 0
    head -c $((4000 * 3 * 1000)) /dev/zero | tr '\000' '\377'
    head -c $((4000 * 3 * 2000)) /dev/zero | tr '\000' '\200'
} >"$work/big.bmp"

start_window_manager
export HOME="$work"
cd "$work"
"$program" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
window_named "Brindlewick Pro"
win=$found
[ -n "$win" ] || { echo "no main window"; exit 1; }
settle "$win"

# File > Open (O) shows the explorer panel: the picture, then Select.
window_menu "$win" "$(scaled 15)" "$(scaled 10)" Down Down Return
xdotool mousemove --window "$win" "$(scaled 340)" "$(scaled 114)" click 1
xdotool mousemove --window "$win" "$(scaled 357)" "$(scaled 282)" click 1
# The title names the file before it gives the new size.
poll titled "$win" "big.bmp.*4000 x 3000" || { echo "the picture did not open: $(xdotool getwindowname "$win")"; exit 1; }

open_overview "overview"

# put_back: the frame, once the program and the window manager are quiet,
# wholly on the screen at the size it opened with.
put_back() {
    wm_quiet "$lo" || return 1
    frame "$lo"
    [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$SW" ] && [ $((FY + FH)) -le "$SH" ] &&
        [ "$FW x $FH" = "$opened" ]
}
# whole <when>: the frame on the screen, the program alive and answering
# the window manager, the window at the size it opened with: waited for
# (a frame let go is put back once the program sees the button up), then
# seen to stay.
whole() {
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$1: the program has ended"
        exit 1
    fi
    poll answers "$lo" || { echo "$1: no answer to the window manager's ping"; failed=1; }
    poll put_back || true
    settle "$lo"
    if [ "$FX" -lt 0 ] || [ "$FY" -lt 0 ] || [ $((FX + FW)) -gt "$SW" ] || [ $((FY + FH)) -gt "$SH" ]; then
        echo "$1: the frame at $FX,$FY ($FW x $FH) is not wholly on the screen"
        failed=1
    fi
    [ "$FW x $FH" = "$opened" ] || { echo "$1: $FW x $FH, not put back to $opened"; failed=1; }
}
whole "opened"

# The whole picture shows: grey above, the white third at its foot.
ox=$cxa oy=$cya
expect "the picture's top" $((cw / 2)) "$(scaled 20)" 808080
expect "the picture's foot" $((cw / 2)) $((ch - $(scaled 20))) ffffff
if [ -n "$shot" ] && [ -n "${SCREENSHOT:-}" ]; then
    "$shot" "$SCREENSHOT/layout-window.png" || true
fi

for size in "700 500" "1200 900" "300 200"; do
    # shellcheck disable=SC2086 # width and height
    xdotool windowsize "$lo" $(scaled ${size% *}) $(scaled ${size#* })
    whole "resized to $size"
done

# handle_drag <when> <handle>: one of the frame's corners or edges (nw, n,
# ne, e, se, s, sw, w) pressed and dragged inwards by the pointer, five
# steps; the window system's configure events of the window and its frame
# counted from before the press until the frame is back and still. The
# size is put back once the drag ends, not fought over at every step
# (hundreds of events).
handle_drag() {
    settle "$lo"
    case $2 in
    nw) hx=1 hy=1 dx=30 dy=20 ;;
    n) hx=$((FW / 2)) hy=1 dx=0 dy=20 ;;
    ne) hx=$((FW - 2)) hy=1 dx=-30 dy=20 ;;
    e) hx=$((FW - 1)) hy=$((FH / 2)) dx=-30 dy=0 ;;
    se) hx=$((FW - 2)) hy=$((FH - 2)) dx=-30 dy=-20 ;;
    s) hx=$((FW / 2)) hy=$((FH - 2)) dx=0 dy=-20 ;;
    sw) hx=1 hy=$((FH - 2)) dx=30 dy=-20 ;;
    w) hx=0 hy=$((FH / 2)) dx=30 dy=0 ;;
    esac
    watch_configures "$lo"
    xdotool mousemove $((FX + hx)) $((FY + hy)) mousedown 1
    for _ in 1 2 3 4 5; do
        sleep 0.1
        xdotool mousemove_relative -- "$(scaled "$dx")" "$(scaled "$dy")"
    done
    sleep 0.1
    xdotool mouseup 1
    whole "$1"
    configures_counted
    echo "$1: $counted"
    [ "$events" -ge 2 ] || { echo "$1: the drag did not take the frame"; failed=1; }
    [ "$events" -le 40 ] || { echo "$1: $events configure events, a fight with the window manager"; failed=1; }
}
handle_drag "corner drag" nw

# The overview of a canvas of the screen's size, small enough to be moved
# about: Canvas > Size > Screen Size, then Layout again.
close_overview
screen_size_canvas
open_overview "small overview"
# Moved near a corner, then each of its corners and edges dragged inwards:
# put back to its size, wholly on the screen; moved partly off the screen,
# then resized from outside: put back, and onto the screen.
for handle in nw n ne e se s sw w; do
    xdotool windowmove "$lo" "$(scaled 601)" "$(scaled 440)"
    handle_drag "$handle drag" "$handle"
    xdotool windowmove "$lo" "$(scaled 924)" "$(scaled 668)"
    xdotool windowsize "$lo" "$(scaled 300)" "$(scaled 200)"
    whole "after the $handle drag, moved and resized"
done

finish_under_window_manager "layout window"
