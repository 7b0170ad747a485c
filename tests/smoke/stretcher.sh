#!/bin/sh
# The stretcher in the real program under Xvfb: the canvas loaded, the window
# resized, a part cropped, the crop and the stretched picture saved.
# Usage: stretcher.sh <brindlewick> <pixel_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/stretcher_inside.sh" "$@"
