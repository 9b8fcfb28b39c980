#!/usr/bin/env bash
# Where a build's time went, from Ninja's log: seconds (summed over the steps, not wall time) of
# compiling, linking programs, archiving libraries and code generation, and the slowest steps.
# Usage: tools/build-times.sh [BUILD_DIR]   (default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
log=${1:-$root/build}/.ninja_log
[ -f "$log" ] || { echo "no $log" >&2; exit 1; }
# One line per step: the log repeats a step under each of its outputs and after each rebuild;
# the last entry of an output counts, and outputs sharing a start and end are one step.
awk -F'\t' 'NR > 1 { last[$4] = $1 "\t" $2 } END { for (o in last) print last[o] "\t" o }' "$log" |
    sort -t$'\t' -k1,1n -k2,2n -k3,3 |
    awk -F'\t' '
        { key = $1 " " $2; if (key == prev) next; prev = key
          s = ($2 - $1) / 1000; o = $3
          if (o ~ /\.o$/) kind = "compile"
          else if (o ~ /\.a$/) kind = "archive"
          else if (o ~ /_autogen\/|\.cpp$|\.h$|\.qm$|timestamp$|\.qrc$/) kind = "generate"
          else kind = "link"
          sum[kind] += s; n[kind]++; total += s
          if (s > top[kind]) { top[kind] = s; topname[kind] = o } }
        END {
          for (k in sum)
              printf "%-9s %5d steps %9.1f s  %5.1f %%  slowest %.1f s %s\n", k, n[k], sum[k],
                     100 * sum[k] / total, top[k], topname[k]
          printf "total     %9.1f s of steps\n", total }' | sort
