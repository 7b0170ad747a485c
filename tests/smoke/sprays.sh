#!/bin/sh
# The timed modes in the real program under Xvfb: AirBrush, the brush stamps,
# the boxes and bubbles of Boxes N Bubblez and Text Brush, each held down on a
# cleared canvas for a moment; a screen grab then finds what they drew round
# the pointer.
# Usage: sprays.sh <brindlewick> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/sprays_inside.sh" "$@"
