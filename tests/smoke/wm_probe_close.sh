#!/bin/sh
# The close box that the smokes and the random run close windows with
# (wm_probe close): a window sent it many times in a row gets every close,
# though each sender leaves at once. Runs inside an X server (xvfb.sh).
# Usage: wm_probe_close.sh <wm_probe>
set -eu
probe=$1
n=200
out=$(mktemp)
# The receiver stops as soon as all have come; its limit, well past the time
# a busy machine takes to send them, only ends a run where some never come.
"$probe" closes "$n" 100 >"$out" &
receiver=$!
trap 'kill $receiver 2>/dev/null || true; rm -f "$out"' EXIT
# Its window's id, once it has made it (within a minute).
end=$(($(date +%s) + 60))
until [ -s "$out" ] || [ "$(date +%s)" -ge "$end" ]; do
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
