#!/bin/bash
# Start-up under Xvfb with real X: from exec to the first mapped window, the
# median of N starts each, for the program, a bare Qt main window and an
# earlier build of the program when one is given.
# Usage: bench/startup_x.sh <map_probe> <brindlewick> <bench_startup> [earlier brindlewick] [N]
set -u
probe=$1 program=$2 startup=$3 earlier=${4:-} n=${5:-15}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
run() {
    for _ in $(seq 1 "$n"); do QT_QPA_PLATFORM=xcb "$probe" "$@" 2>/dev/null; done | median
}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    probe='$probe' n='$n'
    $(declare -f median run)
    echo \"bare Qt main window: \$(run '$startup' --child bare) ms\"
    echo \"Brindlewick: \$(run '$program') ms\"
    [ -n '$earlier' ] && echo \"Brindlewick, earlier build: \$(run '$earlier') ms\"
    true
"
