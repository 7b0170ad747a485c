#!/bin/sh
# A run of random but plausible input on the real program under Xvfb: clicks
# and drags on every window, menus, keys, resizes, the tool windows opened and
# closed, message boxes and dialogs answered, canvas presets. It fails on a
# crash, a sanitizer report, a hang, a window left unreachable or a preset
# whose layout is not whole (the preset's size missing from the title or the
# window's width), and prints the seed and the last events. SEED (default 1) and EVENTS (default 150, about a minute) choose the run;
# MONKEY_LOG the log of every event (default ./monkey.log).
# Usage: monkey.sh <brindlewick> <wm_probe>
set -eu
unset QT_QPA_PLATFORM
here=$(cd "$(dirname "$0")" && pwd)
# The server does not reset when the program ends normally (xvfb.sh), so a
# restart cannot meet a reset.
exec "$here/xvfb.sh" "" "$here/monkey_inside.sh" "$@"
