#!/usr/bin/env bash
# Idle with the link up, measured from outside: the program synced with the fake processor on a
# 1920 x 1080 Xvfb screen (the operation tab's link button pressed), then left alone; over
# IDLE_SECONDS (100) from IDLE_SETTLE seconds (3) after the sync's last window query it gives the
# GUI thread's context switches (each a wake-up) from /proc/PID/task/PID/status, those of every
# thread, and the CPU ticks from /proc/PID/stat. Per language (en, zh); the fake's configuration
# is IDLE_CONFIG (canvas; largest for the 12 x 12 wall). Loopback only.
#
#   bash tools/bench-idle-synced.sh OUTDIR [en] [zh]
set -euo pipefail
default_port=5741
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"
seconds=${IDLE_SECONDS:-100}

switches() { # $1: a status file or files; voluntary and involuntary switches summed
    cat "$@" | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'
}

for lang in "${langs[@]}"; do
    program_for "$lang"
    start_fake "${IDLE_CONFIG:-canvas}" "$out/fake-$lang.log"
    wait_port_free
    start_client "login=user:" "$out/client-$lang.log"
    sleep 1
    link_and_sync "$out/fake-$lang.log" "$out/client-$lang.log" "login=user:"
    sleep "${IDLE_SETTLE:-3}"
    xdotool mousemove 1900 1070
    sleep 1
    gui=/proc/$client_pid/task/$client_pid/status
    g0=$(switches "$gui"); a0=$(switches /proc/"$client_pid"/task/*/status)
    c0=$(awk '{ print $14 + $15 }' /proc/"$client_pid"/stat)
    sleep "$seconds"
    g1=$(switches "$gui"); a1=$(switches /proc/"$client_pid"/task/*/status)
    c1=$(awk '{ print $14 + $15 }' /proc/"$client_pid"/stat)
    echo "$lang: GUI thread $((g1 - g0)) switches, all threads $((a1 - a0)), $((c1 - c0)) CPU ticks" \
        "($(getconf CLK_TCK) a second) in $seconds s"
    kill "$client_pid" "$fake_pid"
    wait "$client_pid" "$fake_pid" 2>/dev/null || true
done
