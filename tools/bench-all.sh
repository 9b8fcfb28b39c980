#!/usr/bin/env bash
# Every figure of bench/PERFORMANCE.md measured again at this checkout's revision: builds the
# Release tree with the benchmarks (BUILD_DIR, build-bench/ by default; configured once, with
# BENCH_CMAKE_ARGS added; BUILD_JOBS jobs, 3), then runs each row's command in turn and prints
# what it prints, under a header naming the row, the revision and the load average before and
# after. Each row's output is also kept in OUTDIR/ROW.txt; the time each took is listed at the end.
#
#   bash tools/bench-all.sh OUTDIR [ROW...]
#
# Rows (all by default, in this order):
#   mix         the hostile mix: clicks, the GUI thread's CPU, memory, idle after, canvas lag
#   mixbusy     the same with the client on CPUs 6 and 7 and a busy loop on each
#   lagcheck    the canvas lag against clients slowed a fifth and held 500 ms on purpose (3 rounds)
#   store       store load and save, scene file load
#   startup     start to a cancelled login
#   canvas      canvas rebuilds
#   idle        idle skinned canvas; idle client logged in without a link
#   idlesynced  idle synced main window, link up (English and Chinese)
#   preview     live preview decode against ffmpeg (2 x 2 and 4 x 4)
#   link        network and serial paths, with the network path's instructions
#   boardquery  board query of the largest device
#   previewflip preview-flag flips of the largest wall
#   fuzz        fuzz_frames inputs a second (builds build-fuzz/ with clang)
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
all=(mix mixbusy lagcheck store startup canvas idle idlesynced preview link boardquery previewflip fuzz)
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=("${all[@]}")
for r in "${rows[@]}"; do
    [[ " ${all[*]} " == *" $r "* ]] || { echo "unknown row $r (${all[*]})" >&2; exit 2; }
done
build=${BUILD_DIR:-$root/build-bench}
jobs=${BUILD_JOBS:-3}
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 BUILD_JOBS=$jobs
rev=$(git -C "$root" rev-parse --short HEAD)
git -C "$root" diff --quiet HEAD || rev="$rev with changes not committed"

if [ ! -f "$build/CMakeCache.txt" ]; then
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWALL_BUILD_BENCHMARKS=ON \
        ${BENCH_CMAKE_ARGS:-} >/dev/null
fi
echo "building $build ($jobs jobs)" >&2
cmake --build "$build" -j "$jobs" --target wallclient fakeprocessor bench_store bench_canvas bench_echodecode \
    bench_linklatency bench_boardquery bench_previewflip >"$build/bench-all-build.log" 2>&1 ||
    { tail -30 "$build/bench-all-build.log" >&2; exit 1; }

run_row() {
    case $1 in
    mix) CLICKS_BUILD=$build bash "$root/tools/bench-clicks-mix.sh" "$out/mix" . ;;
    mixbusy) CLICKS_BUILD=$build BENCH_CPUS=6,7 BUSY=1 bash "$root/tools/bench-clicks-mix.sh" "$out/mixbusy" . ;;
    lagcheck) CLICKS_BUILD=$build bash "$root/tools/bench-canvaslag-check.sh" "$out/lagcheck" ;;
    store) QT_QPA_PLATFORM=offscreen "$build/bench/bench_store" ;;
    startup) bash "$root/tools/bench-startup.sh" 20 "$build" ;;
    canvas) bash "$root/tools/bench-canvas.sh" "$build" ;;
    idle)
        BENCH_CANVAS_IDLE=100 QT_QPA_PLATFORM=offscreen "$build/bench/bench_canvas"
        bash "$root/tools/bench-idle.sh" 100 "$build"
        ;;
    idlesynced) BUILD_DIR=$build bash "$root/tools/bench-idle-synced.sh" "$out/idlesynced" ;;
    preview)
        "$build/bench/bench_echodecode" 20 0
        "$build/bench/bench_echodecode" 20 2
        ;;
    link)
        BENCH_LINK_COMMANDS=1000 "$build/bench/bench_linklatency"
        bash "$root/bench/linklatency-instructions.sh" "$build"
        ;;
    boardquery) QT_QPA_PLATFORM=offscreen "$build/bench/bench_boardquery" ;;
    previewflip) bash "$root/tools/bench-previewflip.sh" "$build" ;;
    fuzz) FUZZ_TARGETS=fuzz_frames FUZZ_SECONDS=30 FUZZ_PARALLEL=$jobs bash "$root/scripts/fuzz.sh" ;;
    esac
}

took=()
status=0
for r in "${rows[@]}"; do
    echo "== $r at $rev, load $(cut -d' ' -f1-3 /proc/loadavg)"
    start=$(date +%s)
    if ! run_row "$r" 2>&1 | tee "$out/$r.txt"; then
        echo "== $r failed"
        status=1
    fi
    seconds=$(($(date +%s) - start))
    echo "== $r took $seconds s, load after $(cut -d' ' -f1-3 /proc/loadavg)"
    echo
    took+=("$r $seconds s")
done
echo "== at $rev; time a row took:"
printf '   %s\n' "${took[@]}"
exit $status
