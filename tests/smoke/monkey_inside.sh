#!/bin/sh
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
wm=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
seed=${SEED:-1}
events=${EVENTS:-150}
log=${MONKEY_LOG:-$PWD/monkey.log}
case "$log" in /*) ;; *) log=$PWD/$log ;; esac

# The program runs in a scratch home, where its file dialog opens and saves.
work=$(mktemp -d)
export HOME="$work"
cd "$work"
err=$work/stderr
: >"$err"
echo "seed $seed, $events events" >"$log"

pid=""
trap '[ -z "$pid" ] || kill -9 $pid 2>/dev/null || true; rm -rf "$work"' EXIT

# rand <n>: $r, a number from 0 to n-1 drawn from the seed.
rng=$seed
rand() {
    rng=$(((rng * 1103515245 + 12345) % 2147483648))
    r=$(((rng / 65536) % $1))
}

n=0
# say <event>: the event logged before it is sent.
say() { echo "$n $*" >>"$log"; }

fail() {
    echo "FAILED: seed $seed, event $n: $*"
    if [ -s "$err" ]; then
        echo "program's stderr (first 40 lines):"
        head -n 40 "$err"
    fi
    echo "last events (log: $log):"
    tail -n 30 "$log"
    echo "replay: SEED=$seed EVENTS=$events"
    exit 1
}

shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# Waits are for events, up to PATIENCE seconds (30 unless set; `poll`): a
# busy machine makes the run slower, not wrong.
. "$(dirname "$0")/common.sh"

starts=0 opened=0 shown_before="" names=""
# main_or_end: the new process shows its main window ($main), or has ended.
main_or_end() {
    main=$(xdotool search --onlyvisible --pid "$pid" --name "Brindlewick Pro" 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] || ! kill -0 "$pid" 2>/dev/null
}
start() {
    "$program" 2>>"$err" &
    pid=$!
    starts=$((starts + 1))
    echo "start $starts: pid $pid" >>"$log"
    poll main_or_end || true
    [ -n "$main" ] || { check_exit; fail "no main window after a start"; }
    shown_before=$(shown)
    lost_since=""
}

# check_exit: when the program has ended, a normal end (status 0) restarts it
# and anything else fails the run.
check_exit() {
    kill -0 "$pid" 2>/dev/null && return 0
    status=0
    wait "$pid" || status=$?
    check_reports
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "ended normally" >>"$log"
    start
}

check_reports() {
    if grep -q -e "ERROR: AddressSanitizer" -e "runtime error:" -e "LeakSanitizer" "$err"; then
        fail "sanitizer report"
    fi
}

# answered_or_gone: the window $w answers a ping within a second, or the
# process has ended, or the window is no longer shown.
answered_or_gone() {
    "$wm" ping "$w" 1 && return 0
    ! kill -0 "$pid" 2>/dev/null || ! shown | grep -qx "$w"
}

# check: after each event the program still runs (or ended normally), has
# no sanitizer report, shows a window within PATIENCE seconds of losing them
# all, and its event loop answers a ping within PATIENCE seconds.
check() {
    check_exit
    check_reports
    now=$(shown)
    if [ -z "$now" ]; then
        t=$(date +%s)
        [ -n "$lost_since" ] || lost_since=$t
        [ $((t - lost_since)) -le "$PATIENCE" ] || fail "no window of the program shown for $PATIENCE seconds"
        sleep 0.2
        return 0
    fi
    lost_since=""
    w=${now%%
*}
    # A ping unanswered is a hang only of the process pinged, still running
    # and showing the window: one ending after its main window's close box
    # never answers, and the one started after it may be given the same
    # window id. So the answer is waited for until the process ends or the
    # window goes. The count of starts tells the processes apart even where
    # a pid comes round again.
    pinged=$starts
    if ! "$wm" ping "$w" 1; then
        poll answered_or_gone ||
            fail "window $w ($(xdotool getwindowname "$w" 2>/dev/null || true)) did not answer for $PATIENCE seconds"
        check_exit
        # Ended normally and started again: start() has taken the new
        # process's windows.
        [ "$starts" -eq "$pinged" ] || return 0
    fi
    # Windows newly shown, counted by name (menus and tips have none).
    for id in $now; do
        case "
$shown_before
" in *"
$id
"*) continue ;; esac
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        [ -n "$name" ] || continue
        opened=$((opened + 1))
        names="$names$name
"
    done
    shown_before=$now
}

# target: a random shown window of the program, its geometry in $X $Y
# $WIDTH $HEIGHT; 1 when none is shown.
target() {
    list=$(shown)
    [ -n "$list" ] || return 1
    # shellcheck disable=SC2086
    set -- $list
    rand $#
    shift "$r"
    w=$1
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo "X=0 Y=0 WIDTH=1 HEIGHT=1")"
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ]
}

# point: $px $py, a random point of the target that lies on the screen.
point() {
    rand "$WIDTH"; px=$((X + r))
    rand "$HEIGHT"; py=$((Y + r))
    [ "$px" -lt 1280 ] || px=$((1279 - r % 40))
    [ "$py" -lt 1024 ] || py=$((1023 - r % 40))
}

keys="a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9
F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 Delete Insert space Return BackSpace Tab
Up Down Left Right Prior Next Home End plus minus ctrl+z ctrl+c ctrl+v ctrl+x
shift+Up shift+Left shift+F9 Caps_Lock"
nkeys=$(echo $keys | wc -w)

x() { xdotool "$@" >/dev/null 2>&1 || true; }

# downs <max>: a random number of Down keys, as words for xdotool.
downs() {
    rand "$1"
    d=""
    i=0
    while [ $i -lt "$r" ]; do d="$d Down"; i=$((i + 1)); done
}

event() {
    rand 100
    e=$r
    if [ $e -lt 82 ] && ! target; then
        say "no window to aim at"
        return 0
    fi
    if [ $e -lt 22 ]; then
        point
        rand 10; b=1; [ $r -lt 7 ] || b=3
        say "click $b at $px,$py on $w"
        x mousemove "$px" "$py" click "$b"
    elif [ $e -lt 40 ]; then
        rand 10; b=1; [ $r -lt 7 ] || b=3
        point; ax=$px ay=$py
        point; bx=$px by=$py
        say "drag $b from $ax,$ay to $bx,$by on $w"
        x mousemove "$ax" "$ay" mousedown "$b" sleep 0.05 \
            mousemove $(((ax + bx) / 2)) $(((ay + by) / 2)) sleep 0.05 \
            mousemove "$bx" "$by" sleep 0.05 mouseup "$b"
    elif [ $e -lt 54 ]; then
        rand "$nkeys"
        k=$(echo $keys | cut -d' ' -f$((r + 1)))
        say "key $k on $w"
        x windowfocus "$w" key "$k"
    elif [ $e -lt 66 ]; then
        # A menu-bar entry of a window, then an item or a submenu's item.
        lim=$WIDTH; [ "$lim" -le 520 ] || lim=520
        rand "$lim"; mx=$((X + r))
        downs 12; first=$d
        rand 3; sub=""
        if [ $r -eq 0 ]; then downs 8; sub="Right$d"; fi
        rand 20; end=Return; [ $r -lt 19 ] || end=Escape
        say "menu at $mx,$((Y + 8)) on $w:$first $sub $end"
        # shellcheck disable=SC2086
        x mousemove "$mx" $((Y + 8)) click 1 sleep 0.2 key $first $sub $end
    elif [ $e -lt 72 ]; then
        # A tool window: an "Image Toolz" item, "Transparent Mode", or F9 in
        # Freehand Spiralz.
        main_geometry || return 0
        rand 5
        case $r in
        0 | 1 | 2)
            d=""; i=0; while [ $i -le "$r" ]; do d="$d Down"; i=$((i + 1)); done
            say "Image Toolz item $((r + 1))"
            # shellcheck disable=SC2086
            x windowfocus "$main" mousemove $((X + 241)) $((Y + 8)) click 1 sleep 0.3 key $d Return ;;
        3)
            say "Transparent Mode"
            toolz 6 1 ;;
        4)
            say "Freehand Spiralz, F9"
            toolz 0 4
            x key F9 ;;
        esac
    elif [ $e -lt 77 ]; then
        rand 1100; nw=$((180 + r))
        rand 900; nh=$((120 + r))
        say "resize $w to ${nw}x$nh"
        x windowsize "$w" "$nw" "$nh"
    elif [ $e -lt 82 ]; then
        # The main window's close box ends the program: seldom.
        if [ "$w" = "$main" ]; then
            rand 5
            if [ $r -ne 0 ]; then
                say "wait 0.1 s (no close box of the main window)"
                sleep 0.1
                return 0
            fi
        fi
        say "close box of $w ($(xdotool getwindowname "$w" 2>/dev/null || true))"
        "$wm" close "$w" || true
    elif [ $e -lt 92 ]; then
        # An answer to the newest window: a message box, a dialog, a menu.
        list=$(shown)
        [ -n "$list" ] || return 0
        w=$(echo "$list" | sort -n | tail -n 1)
        # Esc ends the program from most windows: seldom.
        rand 20; k=Return; [ $r -lt 17 ] || k=Escape
        say "answer $k to $w ($(xdotool getwindowname "$w" 2>/dev/null || true))"
        x windowfocus "$w" key "$k"
    elif [ $e -lt 93 ]; then
        main_geometry || return 0
        say "Escape on the main window"
        x windowfocus "$main" key Escape
    elif [ $e -lt 96 ]; then
        canvas_preset
    else
        rand 8
        say "wait 0.$((r + 1)) s"
        sleep "0.$((r + 1))"
    fi
}

# canvas_preset: a preset of "Canvas > Size" on the main window while it is
# the only window shown, then a check of the whole layout: the preset's
# size in the title and the window's width. A layout cut short leaves the
# old size in the title (and the colour strip below the window).
canvas_preset() {
    main_geometry || return 0
    [ "$(shown)" = "$main" ] || { say "no canvas preset: more than the main window shown"; return 0; }
    rand 3
    case $r in
    0) size="800 x 600" width=917 ;;
    1) size="768 x 480" width=885 ;;
    2) size="640 x 480" width=757 ;;
    esac
    d=""; i=0; while [ $i -lt "$r" ]; do d="$d Down"; i=$((i + 1)); done
    say "Canvas > Size > $size"
    x windowfocus "$main" mousemove $((X + 104)) $((Y + 8)) click 1
    # Earlier keys may have left the menu bar in its keyboard mode, where a
    # click opens nothing: then there is no preset to check.
    menus 2 || { say "the Canvas menu did not open"; return 0; }
    x key Down Right
    menus 3 || { say "the Size menu did not open"; return 0; }
    # shellcheck disable=SC2086
    x key $d Return
    want=" Brindlewick Pro - Untitled.bmp - $size"
    poll titled_as "$want" || true
    check_exit
    shown | grep -qx "$main" || return 0
    title=$(xdotool getwindowname "$main" 2>/dev/null || true)
    [ "$title" = "$want" ] || fail "after Canvas > Size > $size the title is [$title]"
    eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null || echo "WIDTH=0")"
    [ "$WIDTH" -eq "$width" ] || fail "after Canvas > Size > $size the window is $WIDTH pixels wide, not $width"
}

# titled_as <name>: the main window's name is that.
titled_as() { [ "$(xdotool getwindowname "$main" 2>/dev/null || true)" = "$1" ]; }

# menus <n>: the program shows n windows or more, looked at once it has
# taken in the input before and shown what came of it (two answers to
# pings: the program shows a menu before it reads the next events).
menus() {
    w=$main
    poll answered_or_gone && poll answered_or_gone || return 1
    [ "$(shown | wc -l)" -ge "$1" ]
}

main_geometry() {
    shown | grep -qx "$main" || return 1
    eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null || echo "X=0 Y=0")"
}

# toolz <item> <subitem>: an item of the "Toolz (Z)" menu that Z pops up.
toolz() {
    d=""; i=0; while [ $i -le "$1" ]; do d="$d Down"; i=$((i + 1)); done
    s=""; i=0; while [ $i -lt "$2" ]; do s="$s Down"; i=$((i + 1)); done
    # shellcheck disable=SC2086
    x windowfocus "$main" mousemove $((X + 500)) $((Y + 500)) key z sleep 0.3 key $d Right sleep 0.2 key $s Return
}

began=$(date +%s)
start
while [ $n -lt "$events" ]; do
    n=$((n + 1))
    event
    check
done
check
# The end: Esc on the main window, so that the leak check runs at a normal
# exit; a program still held by a dialog is stopped.
x windowfocus "$main" key Escape
# ended_or_held: the program has ended, or its event loop answers two pings
# in a row after the Esc (one ending runs no second one): a dialog holds it.
ended_or_held() {
    ! kill -0 "$pid" 2>/dev/null || { "$wm" ping "$main" 1 && "$wm" ping "$main" 1; }
}
poll ended_or_held || true
kill "$pid" 2>/dev/null || true
wait "$pid" || true
check_reports
secs=$(($(date +%s) - began))
echo "seed $seed: $events events, $((starts - 1)) restarts, $opened windows opened, $secs s"
printf '%s' "$names" | sort | uniq -c | sort -rn | sed 's/^/  /'
echo "ok"
