#!/usr/bin/env bash
# The canvas figures: bench_canvas's CPU times with each as a ratio to its reference in the same
# run, then the instructions each figure executes, counted by callgrind (inclusive counts of the
# program's measure* functions; virtual machines often offer perf no instruction counter), also
# as ratios; a beat of window reports on 144 windows over the same beat on 16 (fails above
# BEAT_RATIO_MAX, 1.25: a beat would cost more for windows that did not change). Build with -DWALL_BUILD_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release first.
#
#   bash tools/bench-canvas.sh [build folder] [rounds] [benchmark options...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build-bench}}
rounds=${2:-2}
shift $(($# < 2 ? $# : 2))
exe=$build/bench/bench_canvas
[ -x "$exe" ] || { echo "no $exe: build the benchmarks first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

"$exe" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
BENCH_CANVAS_ROUNDS=$rounds valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measure*' \
    --callgrind-out-file="$work/cg.out" "$exe" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" >"$work/annotated"
echo
echo "instructions a round ($rounds rounds under callgrind)"
awk -v rounds="$rounds" -v max="${BEAT_RATIO_MAX:-1.25}" '
    function count(name,   line, n) {
        for (line = 1; line <= lines; ++line)
            if (index(text[line], "::" name "(")) {
                n = text[line]; sub(/^ */, "", n); sub(/ .*/, "", n); gsub(/,/, "", n)
                return n / rounds
            }
        return 0
    }
    { text[++lines] = $0 }
    END {
        plain = count("measurePlain")
        first = count("measureFirstRebuild")
        later = count("measureLaterRebuild")
        recoloured = count("measureRecolouredRebuild")
        printf "%-28s %14.0f\n", "plain widgets (reference)", plain
        if (plain > 0) {
            printf "%-28s %14.0f = %6.1f x the reference\n", "first rebuild, 144", first, first / plain
            printf "%-28s %14.0f = %6.1f x the reference\n", "later rebuild, 144", later, later / plain
            printf "%-28s %14.0f = %6.1f x the reference\n", "recoloured rebuild, 144", recoloured, recoloured / plain
        }
        painted = count("measureWindowsPaint")
        if (plain > 0)
            printf "%-28s %14.0f = %6.1f x the reference\n", "144 windows painted whole", painted, painted / plain
        if (later > 0)
            printf "%-28s %14.2f x the later rebuild of the same wall\n", "first rebuild", first / later
        if (recoloured > 0)
            printf "%-28s %14.2f x the recoloured rebuild\n", "first rebuild", first / recoloured
        bad = 0
        split("Applied Painted", kinds, " ")
        for (k = 1; k <= 2; ++k) {
            few = count("measureBeat" kinds[k] "<16>")
            many = count("measureBeat" kinds[k] "<144>")
            ratio = few > 0 ? many / few : 0
            printf "%-28s %14.0f on 16 windows, %14.0f on 144 = %5.2f x (goal: at most %.2f)\n",
                "beat, " tolower(kinds[k]), few, many, ratio, max
            if (few <= 0 || ratio > max) bad = 1
        }
        exit bad
    }' "$work/annotated"
