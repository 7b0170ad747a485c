#!/bin/bash
# A press and a move on a blank canvas in the real program under Xvfb, timed
# with real X events by press_probe: from the event to the change on the
# screen, and to the program's answer of a _NET_WM_PING sent once it has read
# the event. For each canvas size (800 x 584, the start canvas; 4000 x 3000
# and 8000 x 6000, made by "Screen Size" on a screen of that size) and each
# program given, in a fresh process: the first stroke (cold), N strokes
# after it (warm), and N first strokes after Delete cleared the canvas;
# beside, in the same run, an idle window's ping and a copy of the canvas's
# bytes into memory already in use.
# Usage: bench/press_x.sh <press_probe> <brindlewick> [earlier brindlewick] [N]
set -u
probe=$(realpath "$1") program=$(realpath "$2") earlier=${3:+$(realpath "$3")} n=${4:-10}
here=$(cd "$(dirname "$0")" && pwd)
for size in 800x584 4000x3000 8000x6000; do
    screen=$size
    [ "$size" = 800x584 ] && screen=1280x1024
    for p in "$program" $earlier; do
        label=Brindlewick
        [ "$p" = "$program" ] || label="Brindlewick, earlier build"
        xvfb-run -a -s "-screen 0 ${screen}x24" bash "$here/press_x_inside.sh" "$probe" "$p" "$size" "$n" "$label"
    done
done
