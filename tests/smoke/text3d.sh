#!/bin/sh
# The 3D text in the real program under Xvfb: chosen from the "Toolz (Z)"
# menu, its preview follows what is typed into the panel's text box and a
# move over the shift pad with Ctrl held; a screen grab compares the preview
# before and after each.
# Usage: text3d.sh <brindlewick> <region_probe> [<screenshot.png>]
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/text3d_inside.sh" "$@"
