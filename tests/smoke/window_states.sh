#!/bin/sh
# What the user does to a window through the window manager (Openbox, 1024 x
# 768) that is the user's to keep: a resize by keys (the window menu's
# Resize, arrow keys, Return) ends with the frame wholly on the screen, the
# overview put back to its size once, not at every step; a double-click on
# the title bar maximises the main window and the tiler, and a second one
# restores the size from before.
# Usage: window_states.sh <brindlewick> <wm_probe> [<shot_probe>]
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "-screen 0 1024x768x24" "$here/window_states_inside.sh" "$@"
