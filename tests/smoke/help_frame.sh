#!/bin/sh
# The help frame in the real program under Xvfb: F2 shows it over the canvas
# with its text, which scrolls, and F2 hides it again.
# Usage: help_frame.sh <brindlewick> <pixel_probe> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/help_frame_inside.sh" "$@"
