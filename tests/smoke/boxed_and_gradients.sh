#!/bin/sh
# Collage Mode, Mini Gradients and Canvas Gradients picked from the menu of the
# real program under Xvfb: a collage picture chosen in the explorer and
# stretched into a dragged box, a gradient box dragged out, the linear blend
# drawn by the action button; a screen grab checks colours at chosen points.
# Usage: boxed_and_gradients.sh <brindlewick> <pixel_probe> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/boxed_and_gradients_inside.sh" "$@"
