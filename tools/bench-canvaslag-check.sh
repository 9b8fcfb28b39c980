#!/usr/bin/env bash
# Checks that the canvas-lag figure of tools/bench-clicks-mix.sh shows a slower reply path: the
# mix is measured twice with the client of the benchmark build (CLICKS_BUILD, build-bench/ by
# default, configured with -DWALL_BUILD_BENCHMARKS=ON, whose client has the benchmarks' hooks),
# first as it is, then with WALLCLIENT_BENCH_SLOW_APPLY_US (SLOW_APPLY_US, 1000) microseconds spent
# before each reply frame is applied (app/benchhooks.h). The slowed client must show a longer lag:
# its median over the normal run's p95, its p95 at least 1.5 times the normal's.
#
#   bash tools/bench-canvaslag-check.sh OUTDIR
#
# Other variables as for bench-clicks-mix.sh.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
slow_us=${SLOW_APPLY_US:-1000}
export CLICKS_BUILD=${CLICKS_BUILD:-$root/build-bench}
if [ -f "$CLICKS_BUILD/CMakeCache.txt" ] && ! grep -q '^WALL_BUILD_BENCHMARKS:BOOL=ON' "$CLICKS_BUILD/CMakeCache.txt"; then
    echo "$CLICKS_BUILD is not a benchmark build (-DWALL_BUILD_BENCHMARKS=ON): its client has no hooks" >&2
    exit 2
fi
[ -f "$CLICKS_BUILD/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$CLICKS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWALL_BUILD_BENCHMARKS=ON >/dev/null

echo "== as built"
bash "$root/tools/bench-clicks-mix.sh" "$out/normal" . | tee "$out/normal.txt"
echo "== every reply frame slowed by $slow_us us"
WALLCLIENT_BENCH_SLOW_APPLY_US=$slow_us bash "$root/tools/bench-clicks-mix.sh" "$out/slowed" . | tee "$out/slowed.txt"

# The median and p95 of a run's lag line in ms; a move not drawn counts as 10^9.
lag() {
    sed -n 's/.*drawn; median \(.*\), p95 \(.*\), worst .*/\1 \2/p' "$1" | sed 's/not drawn/1000000000/g; s/ ms//g'
}
read -r normal_median normal_p95 < <(lag "$out/normal.txt")
read -r slowed_median slowed_p95 < <(lag "$out/slowed.txt")
echo "self-check: canvas lag median $normal_median ms, p95 $normal_p95 ms; every reply frame slowed by $slow_us us:" \
    "median $slowed_median ms, p95 $slowed_p95 ms (10^9: not drawn)"
if [ "$slowed_median" -gt "$normal_p95" ] && [ $((slowed_p95 * 2)) -ge $((normal_p95 * 3)) ]; then
    echo "self-check: the slowed apply shows"
else
    echo "self-check: FAILED, the slowed apply does not show"
    exit 1
fi
