#!/bin/sh
# The tiler in the real program under Xvfb: opened from the menu, a picture
# loaded from the canvas, tiled, undone, tiled again, saved and sent back.
# Usage: tiler.sh <brindlewick> <pixel_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/tiler_inside.sh" "$@"
