#!/bin/sh
# The part of the smoke test that runs inside the X server.
set -eu
program=$1
probe=$2
title=" Brindlewick Pro - Untitled.bmp - 800 x 584"

. "$(dirname "$0")/common.sh"
start_program "$program"

name=$(xdotool getwindowname "$win")
if [ "$name" != "$title" ]; then
    echo "title was [$name], expected [$title]"
    exit 1
fi

runs=$("$probe")
if [ "$runs" != "800 584" ]; then
    echo "longest black runs on screen were [$runs], expected [800 584]"
    exit 1
fi

xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 1 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
    echo "Esc did not end the program"
    exit 1
fi
trap - EXIT
wait $pid
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
echo "ok: [$name], canvas $runs, Esc ended with 0"
