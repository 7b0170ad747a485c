#!/bin/sh
# The full-screen spiral window in the real program under Xvfb: F9 in
# Freehand Spiralz (the start mode) opens it over the whole screen, a drag
# paints rings, Delete clears them, and F9 gives the main window back with
# its canvas as it was.
# Usage: full_screen.sh <brindlewick> <region_probe> <pixel_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/full_screen_inside.sh" "$@"
