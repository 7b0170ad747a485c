#!/bin/sh
# The help frame in the real program under Xvfb: F2 shows it over the canvas
# with its text, which scrolls, and F2 hides it again.
# Usage: help_frame.sh <brindlewick> <pixel_probe> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$here/help_frame_inside.sh" "$@"
