#!/usr/bin/env bash
# Clicks and the GUI thread's CPU during the hostile mix of the largest wall, measured from
# outside the program. The client, synced with the fake processor's largest configuration (one
# 12 x 12 wall, 144 inputs, 144 windows) on a 1920 x 1080 Xvfb screen; MIX_AFTER seconds (15)
# after the sync's window query the fake sends the mix of bench/hostilemix.h at MIX_RATE frames a
# second (3000: four preview flips and one "no walls" a second, new rectangles for the 144
# windows) for MIX_SECONDS (20). Meanwhile tools/clickwatch clicks the ribbon's tabs and the
# panel's Source and Scene buttons in turn on a fixed beat of CLICK_EVERY ms (400) with XTest,
# whatever the screen shows, and times each click from its own press to the grab that shows it
# answered; clicks never answered count as such.
# The mix leaves the wall's bottom row of screens and its last window alone; from 1 s into the mix
# the fake moves that window one screen along the row every MARK_EVERY ms (250; 0: no marks), and
# once more as the mix's last frame, and logs the time of each move; tools/clickwatch's lagwatch
# grabs the row's middle line on the screen every 2 ms (LAG_LINE: "X Y WIDTH SCREENS" of the row as
# the canvas draws it) and notes when the canvas shows the window on another screen: each move's
# lag runs from its sending to the first grab that shows it or a later one. tools/clickwatch's
# cpuwatch reads the client's CPU time every 20 ms on the same clock.
#
#   bash tools/bench-clicks-mix.sh OUTDIR [CLIENT ...]
#
# CLIENT: "." (this checkout, the default), a git revision of this repository, the folder of
# another checkout or a client program built elsewhere; several are measured one after the other against the same fake processor
# (built from this checkout). Each is built as a Release tree of its own, configured here (this
# checkout in CLICKS_BUILD, build-clicks/ by default, others under build-clicks-other/); only the
# client and the fake. BUILD_JOBS (3) jobs.
# BENCH_CPUS=LIST (a taskset list) pins the client to those CPUs; BUSY=1 then runs one busy loop
# on each of them from the sync until the clicks end.
# PERF_OUT=FILE samples the GUI thread with perf while the mix lasts.
#
# Reported for each client, against the goal: the clicks pressed during the mix within 0.3 s, over
# 1 s and not answered; the GUI thread's CPU (utime + stime of its /proc task) during the mix,
# at most a quarter of the mix's time; the resident memory over the synced client (at most
# +50 MB); the idle time: from the mix's end until the canvas shows the mix's last move (every
# reply before it is applied then: the mailbox hands them out in order) and the program then
# spends under 2 % of a core for 200 ms (within 2 s; without marks, counted from the mix's end
# alone); the canvas's lag behind the window moves (median, p95, worst, the first and the last
# move; every move drawn, p95 within 0.5 s, the worst within 1 s, the last within twice the
# first).
set -euo pipefail
default_port=5751
root=$(cd "$(dirname "$0")/.." && pwd)
mix_after=${MIX_AFTER:-15}
mix_seconds=${MIX_SECONDS:-20}
every=${CLICK_EVERY:-400}
# Clicked in turn: the panel's Source button, the Management tab, the panel's Scene button, the
# Operation tab (four different pictures of the ribbon and the panel's buttons, the region).
places=${CLICK_PLACES:-"74 186 135 46 225 186 40 46"}
region=${CLICK_REGION:-"0 30 700 170"}
mark_every=${MARK_EVERY:-250}
lag_line=${LAG_LINE:-"527 1035 1176 12"}

if [ -z "${SHOOT_INNER:-}" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 OUTDIR [CLIENT ...]" >&2; exit 2; }
    out=$(mkdir -p "$1" && cd "$1" && pwd)
    shift
    clients=("$@")
    [ ${#clients[@]} -gt 0 ] || clients=(.)
    base=${CLICKS_BUILD:-$root/build-clicks}
    others=$root/build-clicks-other
    export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

    # Configures (once) and builds the Release tree of source $1 in $2: targets after them.
    build_tree() {
        local src=$1 dir=$2
        shift 2
        [ -f "$dir/CMakeCache.txt" ] ||
            cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWALL_BUILD_TESTS=OFF >/dev/null
        cmake --build "$dir" -j "${BUILD_JOBS:-3}" --target "$@" >"$dir/clicks-build.log" 2>&1 ||
            { echo "build of $src failed: $dir/clicks-build.log" >&2; exit 1; }
    }

    echo "building the fake processor and the clients (Release, $base)" >&2
    build_tree "$root" "$base" fakeprocessor wallclient
    cmake -S "$root/tools/clickwatch" -B "$base/clickwatch" -G Ninja >/dev/null
    cmake --build "$base/clickwatch" >/dev/null
    exes=()
    labels=()
    for c in "${clients[@]}"; do
        if [ "$c" = . ]; then
            exes+=("$base/app/wallclient")
            labels+=("this checkout")
        elif [ -f "$c" ] && [ -x "$c" ]; then
            exes+=("$(cd "$(dirname "$c")" && pwd)/$(basename "$c")")
            labels+=("$c")
        elif [ -d "$c" ]; then
            src=$(cd "$c" && pwd)
            dir=$others/tree-$(echo "$src" | md5sum | cut -c1-12)
            CCACHE_BASEDIR=$src build_tree "$src" "$dir" wallclient
            exes+=("$dir/app/wallclient")
            labels+=("$src")
        else
            rev=$(git -C "$root" rev-parse --verify "$c^{commit}")
            dir=$others/rev-${rev:0:12}
            if [ ! -f "$dir/src/CMakeLists.txt" ]; then
                mkdir -p "$dir/src"
                git -C "$root" archive "$rev" | tar -x -C "$dir/src"
            fi
            CCACHE_BASEDIR=$dir/src build_tree "$dir/src" "$dir/build" wallclient
            exes+=("$dir/build/app/wallclient")
            labels+=("$c (${rev:0:12})")
        fi
    done

    for i in "${!exes[@]}"; do
        run_out=$out/run$((i + 1))
        echo "== ${labels[$i]}: BENCH_CPUS=${BENCH_CPUS:-any} BUSY=${BUSY:-0}, load $(cut -d' ' -f1-3 /proc/loadavg)"
        env SHOOT_INNER=1 BUILD_DIR="$base" CLICKS_CLIENT="${exes[$i]}" \
            CLICKS_WATCH="$base/clickwatch/clickwatch" \
            xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" bash "$0" "$run_out" en | tee "$run_out.txt"
    done
    exit 0
fi

# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"
client=$CLICKS_CLIENT
watch=$CLICKS_WATCH

rss() { awk '/VmRSS/ { print $2 }' /proc/"$client_pid"/status; }
ticks() { awk '{ print $14 + $15 }' /proc/"$client_pid"/stat; }
# The GUI thread's utime + stime, in clock ticks.
gui_ticks() { sed 's/.*) //' /proc/"$client_pid"/task/"$client_pid"/stat | awk '{ print $12 + $13 }'; }

busy=()
stop_busy() {
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    busy=()
}
if [ -n "${BENCH_CPUS:-}" ]; then
    # The client alone is pinned; the fake and the clicks keep the other cores.
    real_client=$client
    client=$work/pinned-client
    printf '#!/bin/sh\nexec taskset -c %s %s "$@"\n' "$BENCH_CPUS" "$real_client" >"$client"
    chmod +x "$client"
fi

wait_port_free
program_for en
marks=()
[ "$mark_every" = 0 ] || marks=(--mark-every "$mark_every")
start_fake largest "$out/fake.log" --mix-after "$mix_after" --mix-seconds "$mix_seconds" \
    --mix-rate "${MIX_RATE:-3000}" "${marks[@]}"
start_client "login=user:" "$out/client.log"
sleep 1
link_and_sync "$out/fake.log" "$out/client.log" "login=user:"
import -window root "$out/synced.png"

if [ -n "${BENCH_CPUS:-}" ] && [ "${BUSY:-0}" = 1 ]; then
    for cpu in $(taskset -c "$BENCH_CPUS" bash -c 'taskset -pc $$' | sed 's/.*: //' | tr ',' ' '); do
        for c in $(seq "${cpu%-*}" "${cpu#*-}"); do
            taskset -c "$c" bash -c 'while :; do :; done' &
            busy+=($!)
            pids+=($!)
        done
    done
fi

# shellcheck disable=SC2086
"$watch" $region "$every" $((mix_after + mix_seconds + 10)) $places >"$out/clicks.txt" 2>"$out/clickwatch.log" &
watch_pid=$!
pids+=("$watch_pid")
if [ "$mark_every" != 0 ]; then
    # shellcheck disable=SC2086
    "${watch%/*}/lagwatch" $lag_line $((mix_after + mix_seconds + 15)) >"$out/lag.txt" 2>"$out/lagwatch.log" &
    lag_pid=$!
    pids+=("$lag_pid")
fi

wait_for "mix start" $((mix_after * 10 + 100)) "$out/fake.log"
"${watch%/*}/cpuwatch" "$client_pid" 20 $((mix_seconds + 30)) >"$out/cpu.txt" 2>"$out/cpuwatch.log" &
cpu_pid=$!
pids+=("$cpu_pid")
if [ -n "${PERF_OUT:-}" ]; then
    perf record -q -e cpu-clock -F 499 ${PERF_ARGS:--g} -t "$client_pid" -o "$PERF_OUT" -- sleep "$mix_seconds" \
        >/dev/null 2>&1 &
fi
synced=$(rss)
peak=$synced
gui0=$(gui_ticks)
sched0=$(cat /proc/"$client_pid"/task/"$client_pid"/schedstat)
while ! grep -q "mix end" "$out/fake.log"; do
    r=$(rss)
    [ "$r" -gt "$peak" ] && peak=$r
    sleep 0.2
done
gui1=$(gui_ticks)
sched1=$(cat /proc/"$client_pid"/task/"$client_pid"/schedstat)
hz=$(getconf CLK_TCK)
cells=$(echo "$lag_line" | awk '{ print $4 }')
# The marks ("mark NS J"), the mix's end ("end NS"), the screens shown ("shown NS SCREEN") and the
# CPU readings ("cpu NS TICKS"), in time order.
timeline() {
    { sed -n 's/^fakeprocessor: mark \([0-9]*\) \([0-9]*\)$/mark \2 \1/p; s/^fakeprocessor: mix end \([0-9]*\),.*/end \1/p' \
          "$out/fake.log"
      [ "$mark_every" = 0 ] || awk '$1 == "shown" { print "shown", $3, $2 }' "$out/lag.txt"
      cat "$out/cpu.txt"; } | sort -s -k2,2n
}
# "LAGS ... / IDLE s": each move's lag in ms (-1: not drawn) and the idle time (-1: not yet). Mark
# j shows on screen j mod (the row's screens - 1): the last is where the window starts out, so the
# window's place before the first move names no mark. Moves are applied in the order sent, a newer
# report of the window replacing an older one still waiting, so the screen shown names the first
# mark not yet drawn that goes there: it and the marks before it count as drawn then.
lags_and_idle() {
    timeline | awk -v cells="$cells" -v hz="$hz" -v marked="$([ "$mark_every" = 0 ] && echo 0 || echo 1)" '
        BEGIN { first = 0; marks = 0; end = -1; done = -1; idle = -1; n = 0 }
        $1 == "mark" { sent[$3] = $2; marks = $3 + 1; next }
        $1 == "end" { end = $2; if (!marked) done = end; next }
        $1 == "shown" && $3 >= 0 {
            for (i = first; i < marks; ++i)
                if (i % (cells - 1) == $3) {
                    for (k = first; k <= i; ++k) lag[k] = ($2 - sent[k]) / 1e6
                    first = i + 1
                    if (end >= 0 && first == marks) done = $2
                    break
                }
            next
        }
        $1 == "cpu" { t[n] = $2; c[n] = $3; ++n }
        END {
            # The first reading from which the next 200 ms took under 2 % of a core, once done.
            for (i = 0; idle < 0 && done >= 0 && i < n; ++i) {
                if (t[i] < done) continue
                for (j = i + 1; j < n && t[j] - t[i] < 2e8; ++j);
                if (j < n && (c[j] - c[i]) / hz < 0.02 * (t[j] - t[i]) / 1e9) idle = (t[i] - end) / 1e9
            }
            printf "LAGS"
            for (k = 0; k < marks; ++k) printf " %.0f", k < first ? lag[k] : -1
            printf " / %s\n", idle < 0 ? -1 : sprintf("%.2f", idle)
        }'
}
idle=-1
for _ in $(seq 1 150); do
    sleep 0.2
    r=$(rss)
    [ "$r" -gt "$peak" ] && peak=$r
    idle=$(lags_and_idle | sed 's/.* \/ //')
    [ "$idle" = -1 ] || break
done
kill "$cpu_pid" 2>/dev/null || true
wait "$watch_pid" || true
[ "$mark_every" = 0 ] || wait "$lag_pid" || true
stop_busy

start_ns=$(sed -n 's/.*mix start \([0-9]*\).*/\1/p' "$out/fake.log")
end_ns=$(sed -n 's/.*mix end \([0-9]*\).*/\1/p' "$out/fake.log")
frames=$(sed -n 's/.*mix end [0-9]*, \([0-9]*\) frames.*/\1/p' "$out/fake.log")
echo "mix: $mix_seconds s, $frames frames against the largest wall; a click every $every ms (XTest)"
awk -v s="$start_ns" -v e="$end_ns" '$1 == "click" && $2 >= s && $2 <= e { print $3 }' "$out/clicks.txt" |
    sort -n >"$out/during.txt"
verdict=0
awk -v due=$(((${end_ns:-0} - ${start_ns:-0}) / 1000000 / every)) '
    { v[++n] = $1; if ($1 < 0) ++lost; else { ++shown; s[shown] = $1; if ($1 <= 300) ++within; if ($1 > 1000) ++over } }
    END {
        printf "clicks: %d pressed during the mix (about %d due), %d (%.0f %%) within 300 ms, %d over 1 s, %d not answered; " \
            "median %.0f ms, worst %.0f ms (goal: >= 95 %% within 300 ms, none over 1 s, all answered)\n",
            n, due, within, n ? 100 * within / n : 0, over, lost, shown ? s[int((shown + 1) / 2)] : -1, shown ? s[shown] : -1
        exit !(n > 0 && within >= 0.95 * n && over == 0 && lost == 0)
    }' "$out/during.txt" || verdict=1
gui=$(awk -v a="$gui0" -v b="$gui1" -v hz="$hz" 'BEGIN { printf "%.2f", (b - a) / hz }')
echo "GUI thread during the mix: $gui s of CPU (utime + stime) of $mix_seconds s (goal: at most $(awk -v s="$mix_seconds" 'BEGIN { print s / 4 }') s)"
awk -v g="$gui" -v s="$mix_seconds" 'BEGIN { exit !(g <= s / 4) }' || verdict=1
echo "$sched0 $sched1" | awk -v s="$mix_seconds" '{
    printf "GUI thread, scheduler: %.1f s on a CPU, %.1f s waiting for one, of %d s\n", ($4 - $1) / 1e9, ($5 - $2) / 1e9, s }'
echo "resident memory: synced $((synced / 1024)) MB, peak $((peak / 1024)) MB (+$(((peak - synced) / 1024)) MB)" \
    "(goal: at most +50 MB)"
[ $((peak - synced)) -le $((50 * 1024)) ] || verdict=1
lags=$(lags_and_idle)
idle=${lags##* / }
if [ "$mark_every" = 0 ]; then
    echo "idle ${idle} s after the mix's end (goal: within 2 s; -1: not within 30 s)"
else
    echo "idle ${idle} s after the mix's end, counted to the last move drawn and the program idle after it" \
        "(goal: within 2 s; -1: not within 30 s)"
fi
awk -v i="$idle" 'BEGIN { exit !(i >= 0 && i <= 2) }' || verdict=1
if [ "$mark_every" != 0 ]; then
    echo "${lags% / *}" | awk -v every="$mark_every" '
        {
            marks = NF - 1; drawn = 0
            for (k = 2; k <= NF; ++k) { v[k - 2] = $k; s[k - 2] = $k; if ($k >= 0) ++drawn }
            n = marks
            # A move not drawn by the end counts as later than any drawn.
            for (a = 1; a < n; ++a)
                for (b = a; b > 0 && later(s[b - 1], s[b]); --b) { t = s[b]; s[b] = s[b - 1]; s[b - 1] = t }
            p95 = s[int(0.95 * (n - 1) + 0.5)]; worst = s[n - 1]
            printf "canvas lag behind the window moves: %d moves (one every %d ms and the mix'"'"'s last frame), %d drawn; " \
                "median %s, p95 %s, worst %s; the first %s, the last %s (goal: all drawn, p95 within 500 ms, worst " \
                "within 1000 ms, the last within twice the first)\n", marks, every, drawn, shown(s[int((n - 1) / 2)]),
                shown(p95), shown(worst), shown(v[0]), shown(v[n - 1])
            exit !(marks > 0 && drawn == marks && p95 <= 500 && worst <= 1000 && v[n - 1] <= 2 * v[0])
        }
        function later(a, b) { return a < 0 ? b >= 0 : b >= 0 && a > b }
        function shown(v) { return v < 0 ? "not drawn" : sprintf("%.0f ms", v) }' || verdict=1
fi
if [ "$verdict" = 0 ]; then echo "verdict: goal met"; else echo "verdict: goal NOT met"; fi
