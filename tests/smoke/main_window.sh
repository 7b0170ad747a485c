#!/bin/sh
# Starts the real program in a real window under Xvfb (1280 x 1024) and checks
# what a person sees: the title, the black 800 x 584 canvas, and that Esc ends
# the program at once with exit code 0.
# Usage: main_window.sh <brindlewick> <screen_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
# A white root window, so that only the canvas is black.
exec "$here/xvfb.sh" "-wr" "$here/main_window_inside.sh" "$@"
