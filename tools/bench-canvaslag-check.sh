#!/usr/bin/env bash
# Checks that the canvas-lag figure of tools/bench-clicks-mix.sh moves as it should, graded and
# calibrated. The mix is measured with the client of the benchmark build (CLICKS_BUILD,
# build-bench/ by default, configured with -DWALL_BUILD_BENCHMARKS=ON, whose client has the
# benchmarks' hooks, app/benchhooks.h) three ways, in turn, ROUNDS times (3), so that a change of the
# machine's load meets all three alike:
#   as built;
#   every reply frame a fifth slower (WALLCLIENT_BENCH_SLOW_APPLY_SHARE=SLOW_SHARE, 0.2: after each
#   frame the thread spins a fifth of the CPU time the frame took);
#   every move drawn a known HOLD_MS later (WALLCLIENT_BENCH_HOLD_DRAW_MS, 500: a slice on the beat
#   takes a reply only once it has waited that long in the mailbox).
# Each round compares its runs' lag medians with its own as-built run, and the check takes the
# median of the rounds' differences. The slowed client must show a rise: that median above 0. The
# held client must show about HOLD_MS more: that median within HOLD_MS +- HOLD_SLACK_MS (150). A
# move not drawn counts as 10^9 ms.
#
#   bash tools/bench-canvaslag-check.sh OUTDIR
#
# Other variables as for bench-clicks-mix.sh.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
rounds=${ROUNDS:-3}
slow_share=${SLOW_SHARE:-0.2}
hold_ms=${HOLD_MS:-500}
slack_ms=${HOLD_SLACK_MS:-150}
export CLICKS_BUILD=${CLICKS_BUILD:-$root/build-bench}
if [ -f "$CLICKS_BUILD/CMakeCache.txt" ] && ! grep -q '^WALL_BUILD_BENCHMARKS:BOOL=ON' "$CLICKS_BUILD/CMakeCache.txt"; then
    echo "$CLICKS_BUILD is not a benchmark build (-DWALL_BUILD_BENCHMARKS=ON): its client has no hooks" >&2
    exit 2
fi
[ -f "$CLICKS_BUILD/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$CLICKS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWALL_BUILD_BENCHMARKS=ON >/dev/null

# The median of a run's lag line in ms; a move not drawn counts as 10^9.
median() {
    sed -n 's/.*drawn; median \([^,]*\), p95 .*/\1/p' "$1" | sed 's/not drawn/1000000000/; s/ ms//'
}
# The median of the numbers on stdin.
middle() {
    sort -n | awk '{ v[++n] = $1 } END { print n % 2 ? v[(n + 1) / 2] : int((v[n / 2] + v[n / 2 + 1]) / 2) }'
}

for r in $(seq 1 "$rounds"); do
    echo "== round $r of $rounds: as built"
    bash "$root/tools/bench-clicks-mix.sh" "$out/normal$r" . | tee "$out/normal$r.txt"
    echo "== round $r of $rounds: every reply frame slowed by a share of $slow_share of its own time"
    WALLCLIENT_BENCH_SLOW_APPLY_SHARE=$slow_share bash "$root/tools/bench-clicks-mix.sh" "$out/slowed$r" . |
        tee "$out/slowed$r.txt"
    echo "== round $r of $rounds: every move drawn $hold_ms ms later"
    WALLCLIENT_BENCH_HOLD_DRAW_MS=$hold_ms bash "$root/tools/bench-clicks-mix.sh" "$out/held$r" . |
        tee "$out/held$r.txt"
done

for way in normal slowed held; do
    for r in $(seq 1 "$rounds"); do median "$out/$way$r.txt"; done >"$out/$way.medians"
done
paste "$out/normal.medians" "$out/slowed.medians" | awk '{ print $2 - $1 }' >"$out/slowed.rises"
paste "$out/normal.medians" "$out/held.medians" | awk '{ print $2 - $1 }' >"$out/held.rises"
rise=$(middle <"$out/slowed.rises")
shift=$(middle <"$out/held.rises")
echo "self-check: canvas lag medians of $rounds rounds (10^9: not drawn): as built $(paste -sd' ' "$out/normal.medians");" \
    "a fifth slower $(paste -sd' ' "$out/slowed.medians"); held $hold_ms ms $(paste -sd' ' "$out/held.medians")"
verdict=0
if [ "$rise" -gt 0 ]; then
    echo "self-check: the slower apply shows as a rise: $rise ms (rounds: $(paste -sd' ' "$out/slowed.rises"))"
else
    echo "self-check: FAILED, the slower apply does not show: $rise ms (rounds: $(paste -sd' ' "$out/slowed.rises"))"
    verdict=1
fi
if [ "$shift" -ge $((hold_ms - slack_ms)) ] && [ "$shift" -le $((hold_ms + slack_ms)) ]; then
    echo "self-check: the held drawing shows as $shift ms more (rounds: $(paste -sd' ' "$out/held.rises");" \
        "calibrated: $hold_ms +- $slack_ms ms)"
else
    echo "self-check: FAILED, the held drawing shows as $shift ms more (rounds: $(paste -sd' ' "$out/held.rises")), not" \
        "$hold_ms +- $slack_ms ms"
    verdict=1
fi
exit "$verdict"
