#!/bin/sh
# The main window on small screens under a real window manager (Openbox), at
# 640 x 480 and at 800 x 600: after the start's warning and OK, the window's
# frame lies on the screen, title bar and menu bar whole, and a click on a
# menu's title opens it.
# Usage: small_screen.sh <brindlewick> [<shot_probe>]
# With SCREENSHOT set to a folder (and the shot probe given), each screen is
# saved there as small-<width>x<height>.png.
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
status=0
for size in 640x480 800x600; do
    "$here/xvfb.sh" "-screen 0 ${size}x24" "$here/small_screen_inside.sh" "$size" "$@" || status=1
done
exit $status
