#!/bin/sh
# Shadow Text in the real program under Xvfb: the preview box shows its
# sample on entering the mode, a drag in it moves the sample's shadow off
# the sample, and a click on the canvas stamps the text with its shadow at
# that same offset.
# Usage: shadow_text.sh <brindlewick> <region_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/shadow_text_inside.sh" "$@"
