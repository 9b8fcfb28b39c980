#!/usr/bin/env bash
# Clicks during the hostile mix of the largest wall, measured from outside the program: the
# program synced with the fake processor's largest configuration (one 12 x 12 wall, 144 inputs,
# 144 windows) on a 1920 x 1080 Xvfb screen; MIX_AFTER seconds (10) after the sync's window query
# the fake sends the mix of bench/hostilemix.h at MIX_RATE frames a second (3000: four preview
# flips and one "no walls" a second, new rectangles for the 144 windows) for MIX_SECONDS (20).
# Meanwhile tools/clickwatch clicks two of the ribbon's tabs in turn every CLICK_EVERY ms (400)
# with XTest and grabs the ribbon every 2 ms until it shows the tab clicked; each click is timed
# from its own click. Reported: the clicks posted during the mix within 0.3 s and over 1 s, the
# resident memory over the synced client, and how soon after the mix's end the program falls
# under 2 % of a core. Build the Release client and the fake first (-DWALL_BUILD_TESTS=ON).
#
#   bash tools/bench-clicks-mix.sh OUTDIR
set -euo pipefail
default_port=5751
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"
mix_after=${MIX_AFTER:-10}
mix_seconds=${MIX_SECONDS:-20}
every=${CLICK_EVERY:-400}

cmake -S "$root/tools/clickwatch" -B "$build/clickwatch" -G Ninja >/dev/null
cmake --build "$build/clickwatch" >/dev/null
watch=$build/clickwatch/clickwatch

rss() { awk '/VmRSS/ { print $2 }' /proc/"$client_pid"/status; }
ticks() { awk '{ print $14 + $15 }' /proc/"$client_pid"/stat; }

program_for en
start_fake largest "$out/fake.log" --mix-after "$mix_after" --mix-seconds "$mix_seconds" \
    --mix-rate "${MIX_RATE:-3000}"
start_client "login=user:" "$out/client.log"
sleep 1
# The operation tab, then its network link button.
xdotool mousemove 40 46 click 1
sleep 0.5
xdotool mousemove 105 95 click 1
wait_for "<- <webget,windata," 600 "$out/fake.log"
import -window root "$out/synced.png"

# The operation and the system tab, the ribbon below them.
"$watch" 40 46 135 46 0 30 1920 110 "$every" $((mix_after + mix_seconds + 10)) >"$out/clicks.txt" &
watch_pid=$!
pids+=("$watch_pid")

wait_for "mix start" $((mix_after * 10 + 100)) "$out/fake.log"
# PERF_OUT=file: the GUI thread sampled by perf (CPU clock, call graphs) while the mix lasts.
if [ -n "${PERF_OUT:-}" ]; then
    perf record -q -e cpu-clock -F 499 ${PERF_ARGS:--g} -t "$client_pid" -o "$PERF_OUT" -- sleep "$mix_seconds" \
        >/dev/null 2>&1 &
fi
synced=$(rss)
peak=$synced
# The GUI thread's time on a CPU and waiting for one (ns), from the scheduler.
sched0=$(cat /proc/"$client_pid"/task/"$client_pid"/schedstat)
while ! grep -q "mix end" "$out/fake.log"; do
    r=$(rss)
    [ "$r" -gt "$peak" ] && peak=$r
    sleep 0.2
done
sched1=$(cat /proc/"$client_pid"/task/"$client_pid"/schedstat)
# Idle: the first 200 ms with under 2 % of a core, counted from the mix's end.
hz=$(getconf CLK_TCK)
idle=-1
last=$(ticks)
for i in $(seq 1 150); do
    sleep 0.2
    r=$(rss)
    [ "$r" -gt "$peak" ] && peak=$r
    now=$(ticks)
    if [ $(((now - last) * 100)) -lt $((hz * 2 / 10 * 2)) ]; then
        idle=$(awk -v i="$i" 'BEGIN { printf "%.1f", (i - 1) * 0.2 }')
        break
    fi
    last=$now
done
wait "$watch_pid" || true

start_ns=$(sed -n 's/.*mix start \([0-9]*\).*/\1/p' "$out/fake.log")
end_ns=$(sed -n 's/.*mix end \([0-9]*\).*/\1/p' "$out/fake.log")
frames=$(sed -n 's/.*mix end [0-9]*, \([0-9]*\) frames.*/\1/p' "$out/fake.log")
echo "mix: $mix_seconds s, $frames frames against the largest wall; clicks on the ribbon's tabs every $every ms (XTest)"
awk -v s="$start_ns" -v e="$end_ns" '$1 == "click" && $2 >= s && $2 <= e { print $3 }' "$out/clicks.txt" |
    sort -n >"$out/during.txt"
awk '
    { v[++n] = $1; if ($1 < 0) ++lost; else { if ($1 <= 300) ++within; if ($1 > 1000) ++over } }
    END {
        printf "clicks: %d during the mix, %d (%.0f %%) within 300 ms, %d over 1 s, %d not shown within 60 s; " \
            "median %.0f ms, worst %.0f ms (goal: >= 95 %% within 300 ms, none over 1 s)\n",
            n, within, n ? 100 * within / n : 0, over, lost, n ? v[int((n + 1) / 2)] : -1, n ? v[n] : -1
    }' "$out/during.txt"
echo "resident memory: synced $((synced / 1024)) MB, peak $((peak / 1024)) MB (+$(((peak - synced) / 1024)) MB)" \
    "(goal: at most +50 MB)"
echo "$sched0 $sched1" | awk -v s="$mix_seconds" '{
    printf "GUI thread during the mix: %.1f s on a CPU, %.1f s waiting for one, %.1f s neither " \
        "(blocked or idle), of %d s\n", ($4 - $1) / 1e9, ($5 - $2) / 1e9, s - ($4 - $1 + $5 - $2) / 1e9, s }'
echo "idle ${idle} s after the mix's end (goal: within 2 s; -1: not within 30 s)"
