#!/usr/bin/env bash
# Start-up time: from the moment the program is executed to the first paint of the login
# dialog, on an X server (Xvfb), each run in a fresh program folder with no state files.
# The program's test drive writes the paint time on the real-time clock and leaves the login.
#
#   bash tools/bench-startup.sh [runs] [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
build=${2:-${BUILD_DIR:-$root/build}}
exe=$build/app/wallclient
[ -x "$exe" ] || { echo "no $exe: build first (bash scripts/build.sh)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
exe=$1; work=$2; runs=$3
for i in $(seq 1 "$runs"); do
    dir=$work/run$i
    mkdir -p "$dir/root" "$dir/tmp"
    start=$(date +%s%N)
    WALLCLIENT_ROOT=$dir/root TMPDIR=$dir/tmp QT_QPA_PLATFORM=xcb \
        WALLCLIENT_TEST_DRIVE='login=cancel' "$exe" >/dev/null 2>"$dir/log" || true
    shown=$(sed -n 's/^drive: login shown \([0-9]*\)$/\1/p' "$dir/log" | head -n1)
    [ -n "$shown" ] || { echo "run $i: no login paint" >&2; cat "$dir/log" >&2; exit 1; }
    echo $(( (shown - start) / 1000 ))
done
INNER

xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" bash "$work/runs.sh" "$exe" "$work" "$runs" >"$work/us"

sort -n "$work/us" | awk -v runs="$runs" '
    { v[NR] = $1 }
    END {
        med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "runs %d: min %.1f ms, median %.1f ms, max %.1f ms\n", NR, v[1] / 1000, med / 1000, v[NR] / 1000
    }'
