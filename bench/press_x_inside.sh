#!/bin/bash
# Inside Xvfb, for press_x.sh: one program, one canvas size.
# Usage: press_x_inside.sh <press_probe> <brindlewick> <W>x<H> <N> <label>
set -u
probe=$1 program=$2 size=$3 n=$4 label=$5
w=${size%x*} h=${size#*x}
. "$(dirname "$0")/../tests/smoke/common.sh"
start_program "$program"
find_canvas
# Freehand Pencil, in the Standard colour mode (F11): white on the black
# canvas, so every dot shows.
pick 0 0
xdotool key F11
sleep 0.2
if [ "$size" != 800x584 ]; then
    # Canvas > Size > Screen Size: the fourth item, past a separator.
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool windowfocus "$win" mousemove $((X + 104)) $((Y + 8)) click 1
    sleep 0.5
    xdotool key Down Right
    sleep 0.5
    xdotool key Down Down Down Return
    for _ in $(seq 1 50); do
        case "$(xdotool getwindowname "$win")" in *"$w x $h") break ;; esac
        sleep 0.2
    done
    case "$(xdotool getwindowname "$win")" in
    *"$w x $h") ;;
    *) echo "$label $size: no canvas of that size"; exit 1 ;;
    esac
    sleep 1
    find_canvas
fi
yard=$("$probe" yardstick "$win" $((w * h * 4)))
# stroke <k>: a stroke at the k-th point of a grid over the canvas's shown part.
stroke() {
    "$probe" stroke "$win" $((cx + 60 + ($1 % 8) * 60)) $((cy + 60 + ($1 / 8 % 6) * 60)) 40
}
cold=$(stroke 0)
warm=$(for k in $(seq 1 "$n"); do stroke "$k"; done)
cleared=$(for k in $(seq 1 "$n"); do
    xdotool key Delete
    sleep 0.3
    stroke $((k + 20))
done)
kill "$pid" 2>/dev/null
# summary <column>: "median / slowest" of a column of figures, -1 (none
# within 20 s) counted as the slowest.
summary() {
    awk -v c="$1" '{print ($c < 0 ? 1e9 : $c)}' | sort -g | awk '{a[NR] = $1} END {
        m = a[int((NR + 1) / 2)]; s = a[NR]
        printf("%s / %s", (m >= 1e9 ? "none" : sprintf("%.1f", m)), (s >= 1e9 ? "none" : sprintf("%.1f", s)))}'
}
set -- $cold
echo "$label, $w x $h, fresh process, first stroke: press $1 ms on screen ($2 ms ping), move $3 ms ($4 ms ping)"
echo "$label, $w x $h, next $n strokes (median / slowest): press $(echo "$warm" | summary 1) ms," \
     "move $(echo "$warm" | summary 3) ms; ping press $(echo "$warm" | summary 2), move $(echo "$warm" | summary 4)"
echo "$label, $w x $h, first stroke after Delete, $n times (median / slowest): press $(echo "$cleared" | summary 1) ms," \
     "move $(echo "$cleared" | summary 3) ms; ping press $(echo "$cleared" | summary 2), move $(echo "$cleared" | summary 4)"
set -- $yard
echo "$label, $w x $h, yardsticks: idle ping $1 ms, a copy of the canvas's bytes into used memory $2 ms"
