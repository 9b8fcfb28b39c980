#!/bin/bash
# Instructions a command executes through the client and through its floor, counted by callgrind
# in one run of bench_linklatency: all threads, the benchmark's own sleep and wait included.
# usage: bash bench/linklatency-instructions.sh [build folder] [commands a case] [benchmark filter]
set -euo pipefail
build=${1:-build-bench}
commands=${2:-200}
filter=${3:-BM_Idle}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! BENCH_LINK_COMMANDS=$commands valgrind --tool=callgrind --callgrind-out-file="$out/cg.%p" \
        "$build/bench/bench_linklatency" "--benchmark_filter=$filter" >"$out/log" 2>&1; then
    cat "$out/log"
    exit 1
fi
# Each dump names its case and side ("... client", "... floor") and holds the totals of all threads.
for f in "$out"/cg.*.*; do
    desc=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
    [ -n "$desc" ] || continue
    total=$(sed -n 's/^summary: //p' "$f" | head -n 1)
    echo "$desc|$total"
done | awk -F'|' -v n="$commands" '
    { side = $1; sub(/.* /, "", side); name = $1; sub(/ [^ ]*$/, "", name)
      ir[name, side] = $2 / n; names[name] = 1 }
    END { for (c in names)
              printf "%s: %.0f instructions a command, floor %.0f, ratio %.2f\n",
                     c, ir[c, "client"], ir[c, "floor"], ir[c, "client"] / ir[c, "floor"] }'
