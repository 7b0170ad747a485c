#!/bin/sh
# A person's keyboard round trip in the real program under Xvfb: Z over the
# canvas, "Pencil" from the "Freehand" submenu of the menu that pops up, a
# stroke, Backspace, another stroke, Space; another program then finds the
# canvas with only the second stroke on the clipboard.
# Usage: keys_and_clipboard.sh <brindlewick> <clip_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/xvfb.sh" "" "$here/keys_and_clipboard_inside.sh" "$@"
