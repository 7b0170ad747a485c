#!/bin/sh
# The close box that the smokes and the random run close windows with
# (wm_probe close): a window sent it many times in a row gets every close,
# though each sender leaves at once. Runs inside an X server (xvfb.sh).
# Usage: wm_probe_close.sh <wm_probe>
set -eu
probe=$1
n=200
out=$(mktemp)
"$probe" closes "$n" 60 >"$out" &
receiver=$!
trap 'kill $receiver 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 1 50); do
    [ -s "$out" ] && break
    sleep 0.1
done
window=$(head -n 1 "$out")
[ -n "$window" ] || { echo "no window to close"; exit 1; }
i=0
while [ $i -lt $n ]; do
    "$probe" close "$window"
    i=$((i + 1))
done
wait "$receiver"
got=$(sed -n 2p "$out")
[ "$got" = "$n" ] || { echo "$n closes sent, ${got:-none} came"; exit 1; }
echo "$n closes sent, all came"
