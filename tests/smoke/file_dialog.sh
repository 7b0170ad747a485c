#!/bin/sh
# The file dialog in a real window under a real window manager (Openbox):
# tied to the main window, it stays above it when the canvas is clicked,
# "Save (S)" again brings it forward with the keyboard in the name box, and
# OK on a name that exists asks before replacing the file.
# Usage: file_dialog.sh <brindlewick>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/file_dialog_inside.sh" "$@"
