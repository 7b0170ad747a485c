#!/bin/sh
# What the user does to a window through the window manager (Openbox, 1024 x
# 768) that is the user's to keep: a resize by keys (the window menu's
# Resize, arrow keys, Return) ends with the frame wholly on the screen, the
# overview put back to its size once, not at every step; a double-click on
# the title bar maximises the main window and the tiler, and a second one
# restores the size from before; a canvas size chosen while the main window
# is maximised ends that state and is done.
# With SCALE=2 (or 1.5) the same at that scale of Qt's: a screen of 1024 x
# 768 of the program's pixels, twice (or 1.5 times) as many of the X server's.
# Usage: [SCALE=<factor>] window_states.sh <brindlewick> <wm_probe> [<shot_probe>]
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
scale=${SCALE:-1}
if [ "$scale" != 1 ]; then
    export QT_SCALE_FACTOR="$scale"
fi
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1024 * s + 0.5, 768 * s + 0.5 }')
exec "$here/xvfb.sh" "-screen 0 ${screen}x24" "$here/window_states_inside.sh" "$@"
