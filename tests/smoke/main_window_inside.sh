#!/bin/sh
# The part of the smoke test that runs inside the X server.
set -eu
program=$1
probe=$2
title=" Brindlewick Pro - Untitled.bmp - 800 x 584"

. "$(dirname "$0")/common.sh"
start_program "$program"

name_is() {
    name=$(xdotool getwindowname "$win")
    [ "$name" = "$title" ]
}
if ! poll name_is; then
    echo "title was [$name], expected [$title]"
    exit 1
fi

# The canvas once painted: the longest black runs.
canvas_shown() {
    runs=$("$probe")
    [ "$runs" = "800 584" ]
}
if ! poll canvas_shown; then
    echo "longest black runs on screen were [$runs], expected [800 584]"
    exit 1
fi

xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
await "end of the program after Esc" ended || exit 1
trap - EXIT
rc=0
wait $pid || rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
echo "ok: [$name], canvas $runs, Esc ended with 0"
