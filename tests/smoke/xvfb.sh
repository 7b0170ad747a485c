#!/bin/sh
# Runs a command inside an X server of its own (1280 x 1024, 24 bits), so that
# window tests can run side by side: each has its own screen, pointer,
# keyboard focus and clipboard. Xvfb picks a free display number itself and
# writes it on a pipe once it accepts clients (-displayfd), so two tests never
# race for one number and nothing waits on a guess. -noreset: by default the
# server resets whenever its last client leaves, and a client that connects
# during the reset fails; the scripts' short xdotool calls leave and arrive
# all the time, and a program starting beside them would meet a reset now
# and then.
# XVFB_SCREEN names the X screen the command's DISPLAY is on (0 unless
# set; the options make the others).
# Usage: xvfb.sh "<more Xvfb options>" <command> [<argument>...]
set -eu
options=$1
shift

dir=$(mktemp -d)
xpid=""
cleanup() {
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

mkfifo "$dir/display"
# shellcheck disable=SC2086 # the options are words
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset $options 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
display=""
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
    echo "the X server did not start:"
    cat "$dir/xvfb.log"
    exit 1
fi
export DISPLAY=":$display.${XVFB_SCREEN:-0}"

status=0
"$@" || status=$?
exit "$status"
