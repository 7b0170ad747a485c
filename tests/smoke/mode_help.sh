#!/bin/sh
# The instant help in the real program under Xvfb: moving over the canvas
# writes the current mode's help into the panel's help line, a bar label's
# hint is replaced by it again (so is it from the bare window background),
# and a mode without help leaves the line.
# Usage: mode_help.sh <brindlewick> <area_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/mode_help_inside.sh" "$@"
