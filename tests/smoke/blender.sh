#!/bin/sh
# The blender in the real program under Xvfb: the canvas and a clipboard
# picture loaded, blended half and half, and saved.
# Usage: blender.sh <brindlewick> <pixel_probe> <clip_put>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/blender_inside.sh" "$@"
