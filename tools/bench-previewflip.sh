#!/usr/bin/env bash
# The first preview-flag flips of the largest wall: bench_previewflip's clicks, memory and CPU
# times during flips sent over loopback, under Xvfb (the live views draw with OpenGL), then the
# instructions each flip executes, counted by callgrind (inclusive counts of the measureFlip*
# functions; these virtual machines offer perf no instruction counter), with the flip that
# changes nothing as the reference. Build with -DWALL_BUILD_BENCHMARKS=ON first.
#
#   bash tools/bench-previewflip.sh [build folder] [later flips under callgrind]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build-bench}}
rounds=${2:-2}
exe=$build/bench/bench_previewflip
[ -x "$exe" ] || { echo "no $exe: build the benchmarks first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }

BENCH_QPA=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$exe"
echo
BENCH_QPA=xcb BENCH_FLIP_DIRECT=$rounds xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$exe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
BENCH_QPA=xcb BENCH_FLIP_DIRECT=$rounds xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" \
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measureFlip*' \
    --callgrind-out-file="$work/cg.out" "$exe" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" >"$work/annotated"
echo
echo "instructions a flip (callgrind; later flips and the reference: $rounds each)"
awk -v rounds="$rounds" '
    function count(name,   line, n) {
        for (line = 1; line <= lines; ++line)
            if (index(text[line], name "(")) {
                n = text[line]; sub(/^ */, "", n); sub(/ .*/, "", n); gsub(/,/, "", n)
                return n
            }
        return 0
    }
    { text[++lines] = $0 }
    END {
        same = count("measureFlipUnchanged") / rounds
        printf "%-34s %14.0f\n", "flip that changes nothing", same
        split("measureFlipFirstOn measureFlipFirstOff measureFlipLaterOn measureFlipLaterOff", names, " ")
        split("first flip on,first flip off,later flip on,later flip off", labels, ",")
        for (i = 1; i <= 4; ++i) {
            n = count(names[i]) / (i > 2 ? rounds : 1)
            printf "%-34s %14.0f = %7.1f x the reference\n", labels[i], n, same > 0 ? n / same : 0
        }
    }' "$work/annotated"
