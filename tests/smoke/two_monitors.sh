#!/bin/sh
# Runs a command on an X screen split into two RandR monitors side by side,
# each half of it, as one graphics card drives two screens; for tests that
# run inside xvfb.sh.
# Usage: two_monitors.sh <command> [<argument>...]
set -eu
size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
width=${size%x*}
height=${size#*x}
half=$((width / 2))
# The server's own monitor is named after its one output; the new one has
# none. Sizes in millimetres are any.
output=$(xrandr --listmonitors | awk 'NR == 2 {print $NF}')
xrandr --setmonitor left "$half/300x$height/300+0+0" "$output" >/dev/null
xrandr --setmonitor right "$half/300x$height/300+$half+0" none >/dev/null
"$@"
