#!/bin/sh
# The part of the window places' smoke test that runs inside the X server.
# With SCREENSHOT set (and the shot probe given), the screen after the
# tiler's first send is saved there.
set -eu
program=$1
shot=${2:-}
failed=0
. "$(dirname "$0")/common.sh"

start_window_manager
start_in_scratch_home "$program"
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT

# on_screen <what> <window>: a failure unless the window's frame starts on
# the screen (1280 x 1024) with its title bar.
on_screen() {
    frame "$2"
    echo "$1: frame at $FX,$FY ($FW x $FH)"
    if [ "$FX" -lt 0 ] || [ "$FY" -lt 0 ] || [ "$FX" -ge 1280 ] || [ "$FY" -ge 1004 ]; then
        echo "$1: the frame's top-left is off the screen"
        failed=1
    fi
}

# other_menu <windows> <menu>: a menu is shown that is not <menu>, the
# windows shown before the menus opened left out.
other_menu() {
    menu_now=$(shown_windows | grep -vxF "$1" || true)
    [ -n "$menu_now" ] && [ "$menu_now" != "$2" ]
}
not_processing() { ! titled "$tile" "Processing"; }
# tool_item <window> <right> <downs>: a menu of a window's menu bar, opened
# at its first entry and moved <right> entries along, its item <downs> down;
# returns once the program has done what the item does.
tool_item() {
    take_keyboard "$1"
    item_before=$(shown_windows)
    xdotool mousemove --window "$1" 20 8 click 1
    wait_windows $(($(echo "$item_before" | wc -l) + 1))
    i=0
    while [ $i -lt "$2" ]; do
        item_menu=$(shown_windows | grep -vxF "$item_before" || true)
        xdotool key Right
        await "the next menu" other_menu "$item_before" "$item_menu"
        await "an answer from the program" answers "$win"
        i=$((i + 1))
    done
    item_menu=$(shown_windows | grep -vxF "$item_before" || true)
    i=0
    while [ $i -lt "$3" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
    await "menu closed" menus_gone "$item_menu"
    handled "$win"
}

settle "$win"
on_screen "main window at the start" "$win"
home="$FX,$FY"

# The tiler, three times: its "640 x 480" canvas (a smaller picture, so the
# hidden main window is resized when it takes it), OK, "Send to Brindlewick".
for run in 1 2 3; do
    open_tiler
    settle "$tile"
    on_screen "tiler $run" "$tile"
    tool_item "$tile" 0 3 # "Load Brindlewick"
    tool_item "$tile" 2 0 # "640 x 480"
    settle "$tile"
    on_screen "tiler $run at 640 x 480" "$tile"
    # OK: the run starts half a second later, "Processing..." the caption
    # till it ends; the menu offers the send once it has.
    xdotool mousemove --window "$tile" 76 143 click 1
    handled "$tile"
    await "the end of tiling run $run" not_processing
    tool_item "$tile" 0 8 # "Send to Brindlewick"
    poll hidden "$tile" || { echo "send $run: the tiler stayed shown"; failed=1; }
    await "the main window back" viewable "$win" || exit 1
    settle "$win"
    on_screen "main window after send $run" "$win"
    [ "$FX,$FY" = "$home" ] || { echo "send $run: the main window came back at $FX,$FY, not $home"; failed=1; }
    if [ "$run" = 1 ] && [ -n "$shot" ] && [ -n "${SCREENSHOT:-}" ]; then
        "$shot" "$SCREENSHOT" || true
    fi
done

# F9: the full-screen window, placed by the program at the screen's corner;
# F9 again brings the main window back where it was.
xdotool mousemove --window "$win" 400 300
xdotool key F9
full_shown() {
    full=$(shown_windows | grep -vx "$win" | head -n 1 || true)
    [ -n "$full" ]
}
if poll full_shown; then
    settle "$full"
    on_screen "full-screen window" "$full"
    [ "$FX,$FY" = "0,0" ] || { echo "the full-screen window is not at the screen's corner"; failed=1; }
    xdotool key F9
else
    echo "no full-screen window"
    failed=1
fi
await "the main window back" viewable "$win" || exit 1
settle "$win"
on_screen "main window after the full-screen window" "$win"
[ "$FX,$FY" = "$home" ] || { echo "after F9: the main window came back at $FX,$FY, not $home"; failed=1; }

finish_under_window_manager
