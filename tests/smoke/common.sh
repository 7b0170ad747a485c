# Shared by the smoke tests that run inside Xvfb: start the program and wait
# for its main window. Sets $pid and $win.
# SCALE (1 unless set) is Qt's scale, 1.5 as well as 2: the program's pixels
# are SCALE of the screen's, so a point inside its window is found at SCALE
# times its place, rounded as Qt rounds ("scaled <n>").
S=${SCALE:-1}
scaled() {
    awk -v n="$1" -v s="$S" 'BEGIN { printf "%d\n", n * s + 0.5 }'
}
start_program() {
    "$1" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=""
    for _ in $(seq 1 100); do
        win=$(xdotool search --name "Brindlewick Pro" 2>/dev/null | head -n 1 || true)
        [ -n "$win" ] && break
        sleep 0.2
    done
    [ -n "$win" ] || { echo "no window appeared"; exit 1; }
    sleep 1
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

# wait_windows <n>: waits up to ten seconds until the program shows n windows.
wait_windows() {
    for _ in $(seq 1 50); do
        [ "$(shown_windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.2
    done
    echo "expected $1 windows shown, found $(shown_windows | wc -l)"
    return 1
}

# pick <top-level item> [<submenu item>]: an item of the "Toolz (Z)" menu,
# counted from 0, chosen by keyboard from the menu Z pops up over the canvas.
# It returns once the menus are gone: while a menu is shown it holds the
# pointer, and a press meant for the canvas would only close it. (The item
# may open a window of its own, so the menus are waited for by their ids.)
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
    for _ in $(seq 1 50); do
        echo "$menus" | grep -qxF "$(shown_windows)" || break
        sleep 0.2
    done
    sleep 0.2
}

# drag <x1> <y1> <x2> <y2> [<settle>]: a left drag between two canvas points,
# then a pause of <settle> seconds (0.3 unless given) for the program to
# handle it.
drag() {
    xdotool mousemove $((cx + $1)) $((cy + $2)) mousedown 1
    sleep 0.1
    xdotool mousemove $((cx + ($1 + $3) / 2)) $((cy + ($2 + $4) / 2))
    sleep 0.1
    xdotool mousemove $((cx + $3)) $((cy + $4))
    sleep 0.1
    xdotool mouseup 1
    sleep "${5:-0.3}"
}

# window_named <name>: waits up to ten seconds for a shown window whose name
# holds <name>; its id is then in $found (empty if none came).
window_named() {
    found=""
    for _ in $(seq 1 50); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && return 0
        sleep 0.2
    done
}

# screen_size_canvas: "Canvas" > "Size" > "Screen Size" from the main
# window $win, once its title says the canvas is 1024 x 768 (the screen of
# the tests that run it).
screen_size_canvas() {
    xdotool mousemove --window "$win" "$(scaled 105)" "$(scaled 8)" click 1
    sleep 0.4
    xdotool key Down Right
    sleep 0.3
    xdotool key Down Down Down Return
    for _ in $(seq 1 50); do
        xdotool getwindowname "$win" | grep -q "1024 x 768" && return 0
        sleep 0.2
    done
    echo "no Screen Size canvas: $(xdotool getwindowname "$win")"
    exit 1
}

# open_overview <what>: "Layout" on the main window's menu bar, shown for
# a canvas taller than the viewport; the overview's id in $lo, its frame as
# it opened in $FX $FY $FW $FH, its size in $opened.
open_overview() {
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
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^Layout$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    echo "the overview did not close"
    exit 1
}

# open_tiler: "Image Toolz" > the tiler, from the main window $win; its id
# in $tile, or a failure if it did not open.
open_tiler() {
    xdotool mousemove --window "$win" "$(scaled 241)" "$(scaled 8)" click 1
    sleep 0.5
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
# pixels right of ($MX, $MY), a tool window's top-left corner.
menu_item() {
    xdotool mousemove $((MX + $1)) $((MY + 8)) click 1
    sleep 0.4
    i=0
    while [ $i -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
    sleep 0.8
}

# expect <what> <x> <y> <colour>: the colour at a point relative to
# ($ox, $oy), or a failure saying what was found instead.
expect() {
    got=$(at "$2" "$3")
    [ "$got" = "$4" ] || { echo "$1: at $2,$3 expected $4, found $got"; failed=1; }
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
# name typed over the one it shows, OK; a failure if no dialog came.
save_as() {
    window_named "$1"
    if [ -z "$found" ]; then
        echo "no file dialog [$1]"
        failed=1
        return 0
    fi
    eval "$(xdotool getwindowgeometry --shell "$found" | sed 's/^/D/')"
    # The name box, then OK (the dialog has no menu bar).
    xdotool mousemove $((DX + 150)) $((DY + 228)) click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
    xdotool mousemove $((DX + 336)) $((DY + 230)) click 1
    sleep 1
}

# filled_box: a box from (200, 150) to (400, 300) on the cleared canvas,
# filled; $box is then its colour and $ground the canvas's, and ($ox, $oy)
# the canvas's corner.
filled_box() {
    pick 2 0
    xdotool mousemove $((cx + 400)) $((cy + 500))
    xdotool key Delete
    sleep 0.3
    drag 200 150 400 300 0.4
    pick 8
    xdotool mousemove $((cx + 300)) $((cy + 225)) click 1
    sleep 0.5
    ox=$cx oy=$cy
    box=$(at 300 225)
    ground=$(at 150 112)
    echo "canvas: box $box, ground $ground"
    [ "$box" != "$ground" ] || { echo "no box on the canvas"; failed=1; }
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
# manages the screen.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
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

# settle <window>: waits up to five seconds for the window to be framed and
# its frame to stay put.
settle() {
    last=""
    for _ in $(seq 1 25); do
        sleep 0.2
        xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = || continue
        frame "$1"
        now="$FX,$FY,$FW,$FH"
        [ "$now" = "$last" ] && return 0
        last=$now
    done
}
