#!/usr/bin/env bash
# Start-up time: from the moment the program is executed to the first paint of the login
# dialog, and to the end of the whole process after the login is cancelled at that paint, on an
# X server (Xvfb), beside a bare Qt window's start to its first paint and to its end right after
# it, measured pair by pair (bare window, then client) in one run. The client starts in a fresh
# program folder (no state files) and in one that holds the files of an earlier run. The
# program's test drive writes the paint time on the real-time clock and cancels the login.
#
# Then, since times on a shared machine move with its load, the instructions each program
# executes in its own process (all its threads, the dynamic linker included) to the same points,
# counted by valgrind's callgrind (BENCH_INSTRUCTION_RUNS pairs, default 2; 0 skips them).
# The login's windows load no OpenGL, while the bare window loads Mesa for its first window: the
# counts also give the bare window without its GL integration (QT_XCB_GL_INTEGRATION=none), so
# that what the client itself adds stays in sight.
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

# An earlier run: logged in, closed normally, so its state files are written.
mkdir -p "$work/kept/root" "$work/kept/tmp"
WALLCLIENT_ROOT=$work/kept/root TMPDIR=$work/kept/tmp WALLCLIENT_LOCK_DIR=$work/kept/lock WALLCLIENT_TEST_DRIVE='login=user:;exit=0' \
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
        WALLCLIENT_ROOT=$dir/root TMPDIR=$dir/tmp WALLCLIENT_LOCK_DIR=$dir/lock QT_QPA_PLATFORM=xcb \
            WALLCLIENT_TEST_DRIVE='login=cancel' pinned "$exe" >/dev/null 2>"$dir/log" || true
        cend=$(now)
        c=$(shown "drive: login shown" "$dir/log")
        [ -n "$c" ] || { echo "run $i: no login paint" >&2; cat "$dir/log" >&2; exit 1; }
        echo "$kind $(( (b - start) / 1000 )) $(( (c - cstart) / 1000 )) $(( (bend - start) / 1000 )) $(( (cend - cstart) / 1000 ))"
    done
done
INNER

cat >"$work/count.sh" <<'INNER'
set -euo pipefail
exe=$1; bare=$2; work=$3; runs=$4
collected() { sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$1" | head -n1; }
for i in $(seq 1 "$runs"); do
    for kind in fresh kept; do
        valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file=/dev/null "$bare" --exit 2>"$work/bare.cg" >/dev/null || true
        QT_XCB_GL_INTEGRATION=none valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file=/dev/null \
            "$bare" --exit 2>"$work/raster.cg" >/dev/null || true
        if [ "$kind" = fresh ]; then
            dir=$work/count$i; mkdir -p "$dir/root"
        else
            dir=$work/kept
        fi
        mkdir -p "$dir/tmp"
        WALLCLIENT_ROOT=$dir/root TMPDIR=$dir/tmp WALLCLIENT_LOCK_DIR=$dir/lock QT_QPA_PLATFORM=xcb WALLCLIENT_TEST_DRIVE='login=cancel' \
            valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file=/dev/null "$exe" >/dev/null 2>"$dir/client.cg" || true
        b=$(collected "$work/bare.cg"); c=$(collected "$dir/client.cg"); r=$(collected "$work/raster.cg")
        [ -n "$b" ] && [ -n "$c" ] && [ -n "$r" ] || { echo "count $i: no instruction count" >&2; exit 1; }
        echo "$kind $b $c $r"
    done
done
INNER

on_xvfb "$work/runs.sh" "$exe" "$bare" "$work" "$runs" >"$work/us"
counts=${BENCH_INSTRUCTION_RUNS:-2}
if [ "$counts" -gt 0 ] && command -v valgrind >/dev/null; then
    on_xvfb "$work/count.sh" "$exe" "$bare" "$work" "$counts" >"$work/instructions"
else
    : >"$work/instructions"
fi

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

for kind in fresh kept; do
    grep "^$kind " "$work/instructions" | awk -v kind="$kind" '
        { n++; b += $2; c += $3; g += $4; r = $3 / $2; if (n == 1 || r < lo) lo = r; if (n == 1 || r > hi) hi = r }
        END {
            if (n == 0) exit
            label = kind == "fresh" ? "no state files" : "with state files"
            printf "%-16s runs %d: instructions:   bare window mean %.1f M, client mean %.1f M, ratio %.3f (per pair %.3f-%.3f)\n",
                label, n, b / n / 1e6, c / n / 1e6, c / b, lo, hi
            printf "%-16s runs %d: instructions:   bare window without GL mean %.1f M, client over it %.3f\n",
                label, n, g / n / 1e6, c / g
        }'
done
