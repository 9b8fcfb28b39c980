#!/usr/bin/env bash
# Idle cost: the client logged in (demonstration choice: link idle, not connected) on Xvfb,
# measured for a while beside a bare Qt window started in the same X server: CPU time from
# /proc/PID/stat and the context switches of the two link threads (RsMachineThread, the link
# loop; RsCreateThread, the reply pump) from /proc/PID/task/*/status.
#
#   bash tools/bench-idle.sh [seconds] [build folder]
set -euo pipefail
seconds=${1:-30}
source "$(dirname "$0")/benchlib.sh" "${2:-}"

cat >"$work/idle.sh" <<'INNER'
set -euo pipefail
exe=$1; bare=$2; work=$3; seconds=$4
tck=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; } # user + system, in clock ticks
switches() { # voluntary and involuntary switches of the threads named $2 (all for "*")
    local total=0 t
    for t in /proc/$1/task/*; do
        [ "$2" = "*" ] || [ "$(cat "$t/comm" 2>/dev/null)" = "$2" ] || continue
        total=$((total + $(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$t/status")))
    done
    echo "$total"
}
mkdir -p "$work/root" "$work/tmp"
WALLCLIENT_ROOT=$work/root TMPDIR=$work/tmp WALLCLIENT_LOCK_DIR=$work/lock WALLCLIENT_TEST_DRIVE='login=user:' \
    pinned "$exe" >/dev/null 2>"$work/client.log" &
client=$!
pinned "$bare" 2>"$work/bare.log" &
barepid=$!
for _ in $(seq 1 300); do
    grep -q "main window shown" "$work/client.log" && grep -q "bare shown" "$work/bare.log" && break
    sleep 0.1
done
grep -q "main window shown" "$work/client.log" || { echo "client not logged in" >&2; cat "$work/client.log" >&2; exit 1; }
sleep 3 # let the first paints and the login's work settle
c0=$(cpu $client); b0=$(cpu $barepid)
l0=$(switches $client RsMachineThread); p0=$(switches $client RsCreateThread)
a0=$(switches $client "*"); w0=$(switches $barepid "*")
sleep "$seconds"
c1=$(cpu $client); b1=$(cpu $barepid)
l1=$(switches $client RsMachineThread); p1=$(switches $client RsCreateThread)
a1=$(switches $client "*"); w1=$(switches $barepid "*")
kill $client $barepid
wait $client $barepid 2>/dev/null || true
awk -v s="$seconds" -v tck="$tck" -v c=$((c1 - c0)) -v b=$((b1 - b0)) -v l=$((l1 - l0)) -v p=$((p1 - p0)) \
    -v a=$((a1 - a0)) -v w=$((w1 - w0)) 'BEGIN {
    printf "%d s idle: client %.2f CPU s (%.2f %% of a core), bare window %.2f CPU s (%.2f %%)\n",
        s, c / tck, 100 * c / tck / s, b / tck, 100 * b / tck / s
    printf "link loop thread %d switches (%.2f/s), reply pump thread %d switches (%.2f/s)\n",
        l, l / s, p, p / s
    printf "all threads: client %d switches (%.2f/s), bare window %d switches (%.2f/s)\n", a, a / s, w, w / s
}'
INNER

on_xvfb "$work/idle.sh" "$exe" "$bare" "$work" "$seconds"
