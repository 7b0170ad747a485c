#!/bin/sh
# The overview ("Layout") of a 4000 x 3000 picture on a 1024 x 768 screen
# under a real window manager (Openbox): it opens wholly on the screen,
# showing the whole picture, and the program survives the user's resizes,
# each put back to the size that fits. Then the overview of a screen-sized
# canvas, moved near the screen's corner and resized by a drag of each of
# its frame's corners and edges, or moved partly off the screen and resized
# from outside:
# each time put back to its size, wholly on the screen, and a drag is not
# fought over (the window system's configure events counted).
# With SCALE=2 (or 1.5) the same at that scale of Qt's: a screen of 1024 x
# 768 of the program's pixels, twice (or 1.5 times) as many of the X server's.
# Usage: [SCALE=<factor>] layout_window.sh <brindlewick> <pixel_probe> <wm_probe> [<shot_probe>]
# With SCREENSHOT set to a folder (and the shot probe given), the screen with
# the overview open is saved there as layout-window.png.
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
scale=${SCALE:-1}
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR="$scale"
fi
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1024 * s + 0.5, 768 * s + 0.5 }')
exec "$here/xvfb.sh" "-screen 0 ${screen}x24" "$here/layout_window_inside.sh" "$@"
