#!/bin/sh
# The transparency editor in the real program under Xvfb: a selection of the
# canvas erased to the key colour, magnified, cut out and stamped back.
# Usage: transparency.sh <brindlewick> <pixel_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/transparency_inside.sh" "$@"
