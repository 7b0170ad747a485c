#!/bin/sh
# Runs a command with a window manager (Openbox) on the display, as a person's
# desktop has; for tests that run inside xvfb.sh.
# WM_PROBE is the wm_probe the window manager is waited for with.
# Usage: with_window_manager.sh <command> [<argument>...]
set -eu
. "$(dirname "$0")/common.sh"
start_window_manager
trap 'kill $wm 2>/dev/null || true' EXIT
status=0
"$@" || status=$?
exit "$status"
