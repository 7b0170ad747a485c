#!/bin/sh
# Each paint mode that draws by itself, picked from the "Toolz (Z)" menu of
# the real program under Xvfb and used for a stroke on a cleared canvas; a
# screen grab then finds the stroke on the canvas.
# Usage: paint_modes.sh <brindlewick> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/paint_modes_inside.sh" "$@"
