# Shared by the smoke tests that run inside Xvfb: start the program and wait
# for its main window. Sets $pid and $win.
# SCALE (1 unless set) is Qt's scale, 1.5 as well as 2: the program's pixels
# are SCALE of the screen's, so a point inside its window is found at SCALE
# times its place, rounded as Qt rounds ("scaled <n>").
S=${SCALE:-1}
scaled() {
    awk -v n="$1" -v s="$S" 'BEGIN { v = n * s; printf "%d\n", v < 0 ? v - 0.5 : v + 0.5 }'
}

# Every step waits for the event it needs (a window shown, a title changed,
# a pixel count grown, a frame settled) by polling for it, up to PATIENCE
# seconds (30 unless set): many times the normal time, so that a busy
# machine makes a smoke slower, not wrong. A check that something does not
# happen is made once a later event that must follow it has come.
PATIENCE=${PATIENCE:-30}

# poll <command> [<argument>...]: runs the command every tenth of a second
# until it succeeds; 1 once PATIENCE seconds have passed without.
poll() {
    poll_end=$(($(date +%s) + PATIENCE))
    until "$@"; do
        [ "$(date +%s)" -lt "$poll_end" ] || return 1
        sleep 0.1
    done
}

# await <what> <command> [<argument>...]: poll, saying what never came.
await() {
    await_what=$1
    shift
    poll "$@" || { echo "no $await_what after $PATIENCE s"; return 1; }
}

# wm_probe <argument>...: the window-manager probe, $WM_PROBE (ctest sets
# it), else the one built beside the program.
wm_probe_path() { echo "${WM_PROBE:-$(dirname "${program:-.}")/tests/wm_probe}"; }
wm_probe() { "$(wm_probe_path)" "$@"; }

# answers <window>: the program's event loop answers a ping sent to the
# window, so it has taken in every event sent before.
answers() { wm_probe ping "$1" 5 >/dev/null 2>&1; }

# handled <window>: two answers in a row: the input sent before has been
# taken in, and what it changed painted (the program paints before it
# reads the next events). For a check that something did not happen.
handled() {
    await "an answer from the program" answers "$1" && await "a second answer from the program" answers "$1"
}

# now_ms: the time, in milliseconds.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# unchanged <ms> <command> [<argument>...]: run again and again (by poll),
# the command's output has stayed the same for <ms> milliseconds, the last
# output in $still. For a paced drawing, whose end no event tells; start
# each wait with still_since=0.
still="" still_since=0
unchanged() {
    still_for=$1
    shift
    still_now=$("$@")
    if [ "$still_since" -eq 0 ] || [ "$still_now" != "$still" ]; then
        still=$still_now still_since=$(now_ms)
        return 1
    fi
    [ $(($(now_ms) - still_since)) -ge "$still_for" ]
}

# viewable <window> and hidden <window>: whether the window is on show.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
hidden() { ! viewable "$1"; }

# ended: the program $pid has ended.
ended() { ! kill -0 "$pid" 2>/dev/null; }

# titled <window> <pattern>: the window's name holds the pattern (grep's).
titled() { xdotool getwindowname "$1" 2>/dev/null | grep -q -- "$2"; }

# start_program <program>: started, its main window in $win once shown and
# the program has taken in its showing (input sent before may be lost).
start_program() {
    program=$1
    "$1" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=""
    await "main window" named_shown "Brindlewick Pro" || exit 1
    win=$found
    await "answer from the main window" answers "$win" || exit 1
}

# take_keyboard <window>: the window given the keyboard (through the window
# manager if one runs), as a person's first click would, and that taken in
# by the program; before a click on its menu bar. A click on the menu bar
# of a window without the keyboard activates it as well: on a busy machine
# the focus was seen to arrive after the menu had opened, and the menu
# closed again. (Without a window manager nothing gives a tool window just
# shown the keyboard.)
take_keyboard() {
    if managing; then
        timeout "$PATIENCE" xdotool windowactivate --sync "$1" 2>/dev/null || true
    else
        timeout "$PATIENCE" xdotool windowfocus --sync "$1" 2>/dev/null || true
    fi
    await "an answer from the program" answers "$1"
}

# The canvas's top-left corner on the screen, in $cx and $cy: the window's
# origin plus the panel column (96 pixels) and the menu bar.
find_canvas() {
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$win")"
    menu=$(( $(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, g, "x"); print g[2]}') - 652 ))
    cx=$((X + 96))
    cy=$((Y + menu))
}

# shown_windows: the ids of the windows the program shows, pop-up menus
# among them, one a line.
shown_windows() {
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort
}

# wait_windows <n>: waits until the program shows n windows.
showing() { [ "$(shown_windows | wc -l)" -eq "$1" ]; }
wait_windows() {
    poll showing "$1" || { echo "expected $1 windows shown, found $(shown_windows | wc -l)"; return 1; }
}

# menus_gone <menus>: none of those windows (ids one a line) is shown.
menus_gone() { ! shown_windows | grep -qxF "$1"; }

# pick <top-level item> [<submenu item>]: an item of the "Toolz (Z)" menu,
# counted from 0, chosen by keyboard from the menu Z pops up over the canvas.
# It returns once the menus are gone and the program has done the item:
# while a menu is shown it holds the pointer, and a press meant for the
# canvas would only close it. (The item may open a window of its own, so
# the menus are waited for by their ids.)
# The pauses of a fifth of a second pace the keys as a hand would.
pick() {
    xdotool mousemove $((cx + 400)) $((cy + 500))
    sleep 0.2
    before=$(shown_windows)
    count=$(echo "$before" | wc -l)
    xdotool key z
    wait_windows $((count + 1))
    i=0
    while [ $i -le "$1" ]; do xdotool key Down; i=$((i + 1)); done
    if [ $# -gt 1 ]; then
        xdotool key Right
        wait_windows $((count + 2))
        i=0
        while [ $i -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    fi
    menus=$(shown_windows | grep -vxF "$before" || true)
    sleep 0.2
    xdotool key Return
    await "menus closed" menus_gone "$menus"
    handled "$win"
    sleep 0.2
}

# drag <x1> <y1> <x2> <y2>: a left drag between two canvas points, its
# steps a tenth of a second apart as a hand makes them. Whoever looks at
# its result waits for it.
drag() {
    xdotool mousemove $((cx + $1)) $((cy + $2)) mousedown 1
    sleep 0.1
    xdotool mousemove $((cx + ($1 + $3) / 2)) $((cy + ($2 + $4) / 2))
    sleep 0.1
    xdotool mousemove $((cx + $3)) $((cy + $4))
    sleep 0.1
    xdotool mouseup 1
}

# window_named <name>: waits for a shown window whose name holds <name>; its
# id is then in $found (empty if none came).
named_shown() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ]
}
window_named() {
    found=""
    poll named_shown "$1" || true
}

# none_named <name>: no shown window's name holds <name>.
none_named() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# bar_menu <x> <y> <key>...: the menu-bar entry at a point of the screen
# clicked open, then the keys once its menu shows, the last choosing an
# item; returns once the menus are gone.
bar_menu() {
    bar_before=$(shown_windows)
    xdotool mousemove "$1" "$2" click 1
    shift 2
    menu_keys "$@"
}
# window_menu <window> <x> <y> <key>...: the same at a point of a window,
# given the keyboard first.
window_menu() {
    take_keyboard "$1"
    bar_before=$(shown_windows)
    xdotool mousemove --window "$1" "$2" "$3" click 1
    shift 3
    menu_keys "$@"
}
menu_keys() {
    wait_windows $(($(echo "$bar_before" | wc -l) + 1)) || return 1
    bar_menus=$(shown_windows | grep -vxF "$bar_before" || true)
    xdotool key "$@"
    await "menu closed" menus_gone "$bar_menus"
}

# screen_size_canvas: "Canvas" > "Size" > "Screen Size" from the main
# window $win, once its title says the canvas is 1024 x 768 (the screen of
# the tests that run it).
screen_size_canvas() {
    take_keyboard "$win"
    count=$(shown_windows | wc -l)
    xdotool mousemove --window "$win" "$(scaled 105)" "$(scaled 8)" click 1
    wait_windows $((count + 1))
    xdotool key Down Right
    wait_windows $((count + 2))
    xdotool key Down Down Down Return
    poll titled "$win" "1024 x 768" || { echo "no Screen Size canvas: $(xdotool getwindowname "$win")"; exit 1; }
}

# open_overview <what>: "Layout" on the main window's menu bar, shown for
# a canvas taller than the viewport; the overview's id in $lo, its frame as
# it opened in $FX $FY $FW $FH, its size in $opened.
open_overview() {
    take_keyboard "$win"
    xdotool mousemove --window "$win" "$(scaled 410)" "$(scaled 8)" click 1
    window_named "^Layout$"
    lo=$found
    [ -n "$lo" ] || { echo "no $1"; exit 1; }
    settle "$lo"
    opened="$FW x $FH"
    echo "$1: frame at $FX,$FY ($opened)"
}

# close_overview: the overview $lo closed by its close box, and gone from
# the screen before anything else is looked for by its name.
close_overview() {
    "$probe" close "$lo"
    poll none_named "^Layout$" || { echo "the overview did not close"; exit 1; }
}

# open_tiler: "Image Toolz" > the tiler, from the main window $win; its id
# in $tile, or a failure if it did not open.
open_tiler() {
    take_keyboard "$win"
    count=$(shown_windows | wc -l)
    xdotool mousemove --window "$win" "$(scaled 241)" "$(scaled 8)" click 1
    wait_windows $((count + 1))
    xdotool key Down Down Down Return
    window_named "Brindlewick TileSetter"
    tile=$found
    [ -n "$tile" ] || { echo "the tiler did not open"; exit 1; }
}

# at <x> <y>: the colour (rrggbb) on the screen at a point relative to
# ($ox, $oy), read by the pixel probe $pixel.
at() {
    "$pixel" $((ox + $1)) $((oy + $2))
}

# menu_item <x> <n>: the n-th shown item (from 1) of the menu-bar entry <x>
# pixels right of ($MX, $MY), a tool window's top-left corner; returns once
# the menu is gone.
menu_item() {
    item_before=$(shown_windows)
    xdotool mousemove $((MX + $1)) $((MY + 8)) click 1
    wait_windows $(($(echo "$item_before" | wc -l) + 1))
    item_menus=$(shown_windows | grep -vxF "$item_before" || true)
    i=0
    while [ $i -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
    await "menu closed" menus_gone "$item_menus"
}

# expect <what> <x> <y> <colour>: waits for the colour at a point relative
# to ($ox, $oy), or a failure saying what was found instead. A colour that
# should stay is checked once what changes beside it has been seen.
colour_is() {
    got=$(at "$1" "$2")
    [ "$got" = "$3" ]
}
expect() {
    poll colour_is "$2" "$3" "$4" || { echo "$1: at $2,$3 expected $4, found $got"; failed=1; }
}

# start_in_scratch_home <program>: the program started in a scratch folder
# $work, also its home (the file lists open where it starts), removed at the end.
start_in_scratch_home() {
    work=$(mktemp -d)
    export HOME="$work"
    cd "$work"
    start_program "$1"
    trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
}

# save_as <dialog caption> <name>: the file dialog with that caption, the
# name typed over the one it shows, OK; a failure if no dialog came. Returns
# once the dialog is gone; the file is waited for by saved.
save_as() {
    window_named "$1"
    if [ -z "$found" ]; then
        echo "no file dialog [$1]"
        failed=1
        return 0
    fi
    await "an answer from the file dialog" answers "$found" || failed=1
    eval "$(xdotool getwindowgeometry --shell "$found" | sed 's/^/D/')"
    # The name box (a pause for the click to give it the keyboard), then OK
    # (the dialog has no menu bar).
    xdotool mousemove $((DX + 150)) $((DY + 228)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
    xdotool mousemove $((DX + 336)) $((DY + 230)) click 1
    await "file dialog closed" hidden "$found" || failed=1
}

# saved <file>: waits for the file to be written (not empty).
saved() { poll test -s "$1"; }

box_filled() {
    box=$(at 300 225)
    [ "$box" != "$ground" ]
}
# filled_box: a box from (200, 150) to (400, 300) on the cleared canvas,
# filled; $box is then its colour and $ground the canvas's, and ($ox, $oy)
# the canvas's corner.
filled_box() {
    pick 2 0
    xdotool mousemove $((cx + 400)) $((cy + 500))
    xdotool key Delete
    drag 200 150 400 300
    pick 8
    xdotool mousemove $((cx + 300)) $((cy + 225)) click 1
    ox=$cx oy=$cy
    ground=$(at 150 112)
    poll box_filled || { echo "no box on the canvas"; failed=1; }
    echo "canvas: box $box, ground $ground"
}

# finish: the script's verdict from $failed; on success the program ends
# with Esc as a person would end it.
finish() {
    [ "$failed" -eq 0 ] || exit 1
    xdotool key Escape
    wait $pid
    trap - EXIT
    echo "ok"
}

# finish_under_window_manager [<what>]: finish for a script that started the
# window manager and the program in a scratch home: the verdict, Esc to the
# main window, and the window manager and the folder left to the trap.
finish_under_window_manager() {
    [ "$failed" -eq 0 ] || exit 1
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key Escape
    wait "$pid"
    trap 'kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
    echo "${1:+$1: }ok"
}

# start_window_manager: Openbox on the display, its pid in $wm, once it
# manages the screen and answers requests: it names itself on the root
# window before it has done starting, and a window mapped in between was
# seen never to be managed, nor shown.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    await "window manager" managing || exit 1
    await "an answer from the window manager" wm_probe sync 5 || exit 1
}

# watch_configures <window>: the configure events of the window and of its
# frame counted from now on (wm_probe watch) until configures_counted, which
# puts their sum in $events and the probe's line in $counted.
watch_configures() {
    "$(wm_probe_path)" watch "$1" 600 >"$work/watch" &
    watcher=$!
    await "the configure watcher" grep -q watching "$work/watch"
}
configures_counted() {
    kill -TERM "$watcher"
    wait "$watcher" || true
    counted=$(tail -n 1 "$work/watch")
    # shellcheck disable=SC2034 # for the caller
    events=$(echo "$counted" | awk '{print $2 + $4}')
}

# frame <window>: the frame's top-left and size in $FX $FY $FW $FH: the
# client area's place on the screen less the frame's extents.
frame() {
    info=$(xwininfo -id "$1")
    cxa=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    cya=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    cw=$(echo "$info" | awk '/Width:/ {print $2}')
    ch=$(echo "$info" | awk '/Height:/ {print $2}')
    # _NET_FRAME_EXTENTS: left, right, top, bottom.
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$ext" ] || ext=0,0,0,0
    el=$(echo "$ext" | cut -d, -f1) er=$(echo "$ext" | cut -d, -f2)
    et=$(echo "$ext" | cut -d, -f3) eb=$(echo "$ext" | cut -d, -f4)
    FX=$((cxa - el)) FY=$((cya - et)) FW=$((cw + el + er)) FH=$((ch + et + eb))
}

# wm_quiet <window>: the program (pinged through the window) and the window
# manager have each taken in all that came before, twice over, so that an
# answer of one to a request of the other is done too.
wm_quiet() { answers "$1" && wm_probe sync 5 && answers "$1" && wm_probe sync 5; }

# settle <window>: waits for the window to be framed and its frame to stay
# put from one look to the next, a fifth of a second later with the program
# and the window manager quiet in between; the frame is then in $FX $FY $FW
# $FH.
framed_still() {
    sleep 0.2
    wm_quiet "$1" || return 1
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = || return 1
    frame "$1"
    now="$FX,$FY,$FW,$FH"
    [ "$now" = "$last" ] && return 0
    last=$now
    return 1
}
settle() {
    last=""
    poll framed_still "$1" || echo "the frame of $1 did not settle: ${last:-no frame}"
}
