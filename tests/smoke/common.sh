# Shared by the smoke tests that run inside Xvfb: start the program and wait
# for its main window. Sets $pid and $win.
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

# pick <top-level item> [<submenu item>]: an item of the "Toolz (Z)" menu,
# counted from 0, chosen by keyboard from the menu Z pops up over the canvas.
pick() {
    xdotool mousemove $((cx + 400)) $((cy + 500))
    sleep 0.2
    xdotool key z
    sleep 0.8
    i=0
    while [ $i -le "$1" ]; do xdotool key Down; i=$((i + 1)); done
    if [ $# -gt 1 ]; then
        xdotool key Right
        i=0
        while [ $i -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    fi
    sleep 0.4
    xdotool key Return
    sleep 0.6
}
