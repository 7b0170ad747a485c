#!/bin/sh
# GeoSpiralz in the real program under Xvfb, with the mouse: Mini Mode
# checked, a dragged box receives a spiral drawn point by point; Esc in the
# middle of the next one ends the program at once.
# Usage: spirals.sh <brindlewick> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/spirals_inside.sh" "$@"
