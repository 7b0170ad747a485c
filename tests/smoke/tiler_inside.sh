#!/bin/sh
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
pixel=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)

. "$here/common.sh"
start_in_scratch_home "$program"
find_canvas

failed=0
filled_box
filled=$box outside=$ground

# "Image Toolz" > "TileSetter" from the menu bar.
bar_menu $((X + 241)) $((Y + 8)) Down Down Down Return
window_named "Brindlewick TileSetter"
tile=$found
[ -n "$tile" ] || { echo "the tiler did not open"; exit 1; }
take_keyboard "$tile"
eval "$(xdotool getwindowgeometry --shell "$tile" | sed 's/^/T/')"
# The work canvas: right of the 104-pixel tool frame, below the menu bar.
menubar=19
ox=$((TX + 104)) oy=$((TY + menubar))
echo "tiler at $TX,$TY ($TWIDTH x $THEIGHT): $(xdotool getwindowname "$tile")"

# file_item <n>: the n-th item (from 1) of the tiler's "File" menu.
MX=$TX MY=$TY
file_item() { menu_item 20 "$1"; }

# "Load Brindlewick": the canvas's picture on the work canvas.
file_item 3
poll titled "$tile" "^ Brindlewick TileSetter  800 X 584$" || true
name=$(xdotool getwindowname "$tile")
echo "loaded: [$name]"
[ "$name" = " Brindlewick TileSetter  800 X 584" ] || { echo "the canvas was not loaded"; failed=1; }
expect "the box on the work canvas" 300 225 "$filled"
expect "the work canvas the picture" 150 112 "$outside"

# OK: 2 x 2 copies at half size, the box in each quarter.
tile_it() {
    xdotool mousemove $((TX + 76)) $((TY + menubar + 124)) click 1
}
tile_it
for p in "150 112" "550 112" "150 404" "550 404"; do
    # shellcheck disable=SC2086
    expect "a box after tiling" $p "$filled"
done
echo "tiled: [$(xdotool getwindowname "$tile")] $(at 150 112) $(at 550 112) $(at 150 404) $(at 550 404)"
import -window root "${SCREENSHOT:-/dev/null}" 2>/dev/null || true

# A right click on the work canvas undoes the run.
xdotool mousemove $((ox + 700)) $((oy + 500)) click 3
expect "the undo bringing the picture back" 150 112 "$outside"
expect "the undo keeping the box" 300 225 "$filled"
echo "undone: $(at 150 112) $(at 300 225)"

tile_it
expect "the second run tiling" 550 404 "$filled"

# "Save": the file dialog, a name, OK.
file_item 7
save_as "Save Tiled Image As" tiled
saved "$work/tiled.bmp" || { echo "nothing was saved"; failed=1; }

# "Send to Brindlewick": the tiled picture on the main canvas.
file_item 8
await "the tiler hidden" hidden "$tile" || failed=1
find_canvas
ox=$cx oy=$cy
expect "the tiled picture on the main canvas" 150 112 "$filled"
expect "the tiled picture on the main canvas" 550 404 "$filled"
echo "sent: $(xdotool getwindowname "$win"); $(at 150 112) $(at 550 404)"

[ "$failed" -eq 0 ] || exit 1
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
wait $pid
trap 'rm -rf "$work"' EXIT
echo "ok"
