#!/bin/sh
# Where the windows go under a real window manager (Openbox): wherever the
# program places the main window or a tool window, the frame's top-left, and
# with it the title bar, is on the screen; a window hidden and shown again
# comes back with its frame where it was.
# Usage: window_places.sh <brindlewick> [<shot_probe>]
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/window_places_inside.sh" "$@"
