#!/bin/sh
# Floating pictures in the real program under Xvfb, with the mouse: a pencil
# stroke is selected, carried off and dropped; selected and cleared, carried
# off and cancelled (the stroke comes back); a picture another program put
# on the clipboard is pasted, carried off and dropped. A screen grab checks
# each step, and the canvas copied to the clipboard checks the end.
# Usage: floats.sh <brindlewick> <region_probe> <clip_put> <clip_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/floats_inside.sh" "$@"
