#!/bin/sh
# The part of the file dialog's smoke test that runs inside the X server.
set -eu
program=$1
failed=0
. "$(dirname "$0")/common.sh"

start_window_manager
start_in_scratch_home "$program"
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT

# stacking: the managed windows, bottom to top, one id (decimal) a line.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' | while read -r id; do
        [ -n "$id" ] && printf '%d\n' "$id"
    done
}
# above <a> <b>: whether window a lies above window b.
above() {
    s=$(stacking)
    ia=$(echo "$s" | grep -nx "$1" | cut -d: -f1)
    ib=$(echo "$s" | grep -nx "$2" | cut -d: -f1)
    [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}
# save_item: "Save (S)", the third item of the main window's File menu
# (relative to the window: under a window manager its frame moves it);
# returns once the menu is gone.
save_item() { window_menu "$win" 15 10 Down Down Down Return; }

# ok_button: a click on the dialog's OK.
ok_button() {
    xdotool mousemove --window "$dlg" 336 230 click 1
}
# active <window>: the window has the keyboard (the window manager's word).
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

save_item
window_named "Save Image As"
dlg=$found
[ -n "$dlg" ] || { echo "no file dialog"; exit 1; }
transient=$(xprop -id "$dlg" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$(printf '%d' "$transient")" = "$win" ] || { echo "the dialog is not tied to the main window ($transient)"; failed=1; }
poll above "$dlg" "$win" || { echo "the dialog opened behind the main window"; failed=1; }

# A click on the canvas, away from the dialog: the main window comes up,
# the dialog stays above it. The window manager restacks on the press,
# before the program gets it: once the program has the click, the stacking
# is looked at.
xdotool mousemove --window "$win" 120 60 click 1
handled "$win"
above "$dlg" "$win" || { echo "a click on the canvas put the dialog behind the main window"; failed=1; }
[ "$(xdotool getactivewindow)" = "$win" ] || echo "note: the click left the keyboard with $(xdotool getactivewindow)"

# "Save (S)" again: the dialog comes forward with the keyboard in its name box.
save_item
poll active "$dlg" || { echo "Save again did not give the dialog the keyboard"; failed=1; }
xdotool type --delay 30 walk1
ok_button

saved "$work/walk1.bmp" || { echo "walk1.bmp was not saved"; failed=1; }
# Written whole once the program has done with the click.
handled "$win"
before=$(cksum < "$work/walk1.bmp")

# The same name again, after another stroke: asked first; No keeps the file
# and the dialog.
xdotool mousemove --window "$win" 200 200 mousedown 1 mousemove --window "$win" 400 300 mouseup 1
save_item
poll active "$dlg" || true
xdotool key ctrl+a
xdotool type --delay 30 walk1
ok_button
asked() {
    question=$(xdotool search --onlyvisible --name "Save Image As" | grep -vx "$dlg" | head -n 1 || true)
    [ -n "$question" ]
}
if ! poll asked; then
    echo "no question before replacing walk1.bmp"
    failed=1
else
    xdotool windowfocus --sync "$question" 2>/dev/null || true
    xdotool key Escape
    await "the question closed" hidden "$question" || failed=1
    handled "$dlg"
    [ "$(cksum < "$work/walk1.bmp")" = "$before" ] || { echo "No replaced the file"; failed=1; }
    viewable "$dlg" || { echo "No closed the dialog"; failed=1; }
fi

xdotool windowfocus --sync "$win" 2>/dev/null || true
finish
