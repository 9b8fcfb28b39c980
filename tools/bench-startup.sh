#!/usr/bin/env bash
# Start-up time: from the moment the program is executed to the first paint of the login
# dialog, and to the end of the whole process after the login is cancelled at that paint, on an
# X server (Xvfb), beside a bare Qt window's start to its first paint and to its end right after
# it, measured pair by pair (bare window, then client) in one run. The client starts in a fresh
# program folder (no state files) and in one that holds the files of an earlier session. The
# program's test drive writes the paint time on the real-time clock and cancels the login.
#
#   bash tools/bench-startup.sh [runs] [build folder]
set -euo pipefail
runs=${1:-20}
source "$(dirname "$0")/benchlib.sh" "${2:-}"

cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
exe=$1; bare=$2; work=$3; runs=$4
now() { date +%s%N; }
shown() { sed -n "s/^$1 \([0-9]*\)$/\1/p" "$2" | head -n1; }

# An earlier session: logged in, closed normally, so its state files are written.
mkdir -p "$work/kept/root" "$work/kept/tmp"
WALLCLIENT_ROOT=$work/kept/root TMPDIR=$work/kept/tmp WALLCLIENT_TEST_DRIVE='login=user:;exit=0' \
    "$exe" >/dev/null 2>"$work/kept/log" || true
ls "$work/kept/root/Document/config.ini" >/dev/null

for i in $(seq 1 "$runs"); do
    for kind in fresh kept; do
        start=$(now)
        pinned "$bare" --exit 2>"$work/bare.log" >/dev/null || true
        bend=$(now)
        b=$(shown "bare shown" "$work/bare.log")
        [ -n "$b" ] || { echo "run $i: no bare paint" >&2; exit 1; }

        if [ "$kind" = fresh ]; then
            dir=$work/run$i; mkdir -p "$dir/root"
        else
            dir=$work/kept
        fi
        mkdir -p "$dir/tmp"
        cstart=$(now)
        WALLCLIENT_ROOT=$dir/root TMPDIR=$dir/tmp QT_QPA_PLATFORM=xcb \
            WALLCLIENT_TEST_DRIVE='login=cancel' pinned "$exe" >/dev/null 2>"$dir/log" || true
        cend=$(now)
        c=$(shown "drive: login shown" "$dir/log")
        [ -n "$c" ] || { echo "run $i: no login paint" >&2; cat "$dir/log" >&2; exit 1; }
        echo "$kind $(( (b - start) / 1000 )) $(( (c - cstart) / 1000 )) $(( (bend - start) / 1000 )) $(( (cend - cstart) / 1000 ))"
    done
done
INNER

on_xvfb "$work/runs.sh" "$exe" "$bare" "$work" "$runs" >"$work/us"

for kind in fresh kept; do
    grep "^$kind " "$work/us" | awk -v kind="$kind" '
        function median(a, n,   i, j, t) {
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { n++; b[n] = $2; c[n] = $3; r[n] = $3 / $2; be[n] = $4; ce[n] = $5; re[n] = $5 / $4 }
        END {
            label = kind == "fresh" ? "no state files" : "with state files"
            printf "%-16s runs %d: to first paint: bare window median %.1f ms, client median %.1f ms, ratio per pair median %.2f\n",
                label, n, median(b, n) / 1000, median(c, n) / 1000, median(r, n)
            printf "%-16s runs %d: whole process:  bare window median %.1f ms, client median %.1f ms, ratio per pair median %.2f\n",
                label, n, median(be, n) / 1000, median(ce, n) / 1000, median(re, n)
        }'
done
