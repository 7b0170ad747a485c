#!/bin/sh
set -eu
program=$1
probe=$2
shot=${3:-}

. "$(dirname "$0")/common.sh"
start_program "$program"
find_canvas

# The preview round the point the text is centred on (320, 240 of the
# canvas), counted in three bands so that a change of shape shows even
# where the number of lit pixels stays alike.
preview() {
    "$probe" $((cx + 120)) $((cy + 170)) 400 45 $((cx + 120)) $((cy + 215)) 400 45 $((cx + 120)) $((cy + 260)) 400 45
}

# differs_from <preview>: the preview now differs from the one given (each
# read once the input before is taken in and painted).
differs_from() {
    now=$(preview)
    [ "$now" != "$1" ]
}

pick 4
poll differs_from "0 0 0" || { echo "no 3D text on show"; exit 1; }
handled "$win"
[ -n "$shot" ] && import -window root "$shot"
first=$(preview)
echo "preview: $first"

# The text box: the panel lies at 60, 720 twips, the box 960 twips down
# inside it; a click puts the cursor there, then (a pause for it to take
# the keyboard) the typing goes in.
client_x=$((cx - 96))
xdotool mousemove $((client_x + 40)) $((cy + 48 + 64 + 9)) click 1
sleep 0.2
xdotool key ctrl+End
xdotool type --delay 50 "MWMWMW"
poll differs_from "$first" || true
handled "$win"
typed=$(preview)
echo "after typing: $typed"
[ "$typed" != "$first" ] || { echo "typing left the preview as it was"; exit 1; }

# Without Ctrl a move over the shift pad changes nothing; with it, the
# layers shift to the pad's lower right corner.
pad_x=$((client_x + 4 + 24))
pad_y=$((cy + 48))
xdotool mousemove $((pad_x + 54)) $((pad_y + 46))
handled "$win"
[ "$(preview)" = "$typed" ] || { echo "a move without Ctrl changed the preview"; exit 1; }
# Ctrl is held until the shift shows: the program may read the keys as they
# are when it takes the moves in.
xdotool keydown ctrl
sleep 0.1
xdotool mousemove $((pad_x + 55)) $((pad_y + 47))
sleep 0.1
xdotool mousemove $((pad_x + 54)) $((pad_y + 46))
poll differs_from "$typed" || true
xdotool keyup ctrl
handled "$win"
shifted=$(preview)
echo "after the shift pad: $shifted"
[ "$shifted" != "$typed" ] || { echo "the shift pad left the preview as it was"; exit 1; }

xdotool key Escape
wait $pid
trap - EXIT
echo "ok"
