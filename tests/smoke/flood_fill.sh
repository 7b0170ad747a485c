#!/bin/sh
# FloodFill in the real program under Xvfb: a box drawn with Simple Shapes,
# then a click inside it fills the inside and leaves the outside.
# Usage: flood_fill.sh <brindlewick> <pixel_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/flood_fill_inside.sh" "$@"
