#!/usr/bin/env bash
# Checks that the canvas-lag figure of tools/bench-clicks-mix.sh shows a slower reply path: the
# mix is measured against this checkout's client and against a copy of it whose every reply frame
# spins SLOW_APPLY_US microseconds (300) before it is applied, one after the other against the
# same fake processor. The slowed client must show a longer lag (its median over the normal
# client's p95, its p95 at least 1.5 times the normal's).
#
#   bash tools/bench-canvaslag-check.sh OUTDIR
#
# The slowed copy (the checkout's tracked files as they are now) is built in
# build-clicks-other/slowed-apply/, configured as CLICKS_BUILD (build-clicks/ by default) so the
# compiler cache serves every file but the one changed. Other variables as for bench-clicks-mix.sh.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
slow_us=${SLOW_APPLY_US:-300}
base=${CLICKS_BUILD:-$root/build-clicks}
copy=$root/build-clicks-other/slowed-apply

# The copy mirrors the checkout's layout, its build folder named as the base's, so that the
# compiler cache sees the same relative paths.
rm -rf "$copy"
mkdir -p "$copy"
git -C "$root" ls-files -z | (cd "$root" && tar --null -T - -cf -) | tar -x -C "$copy"
file=$copy/app/appproject_dispatch.cpp
awk -v us="$slow_us" '
    NR == 1 { print "#include <chrono>" }
    { print }
    /^void Appproject::dispatchFrame\(/ { want = 1; next }
    want && /^\{/ {
        print "    for (const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(" us ");"
        print "         std::chrono::steady_clock::now() < until;) {"
        print "    }"
        want = 0; done = 1
    }
    END { exit !done }' "$file" >"$file.new" || { echo "no Appproject::dispatchFrame in $file" >&2; exit 1; }
mv "$file.new" "$file"
slowed_build=$copy/$(basename "$base")
options=(-DCMAKE_BUILD_TYPE=Release -DWALL_BUILD_TESTS=OFF)
if [ -f "$base/CMakeCache.txt" ]; then
    options=()
    for o in CMAKE_BUILD_TYPE WALL_BUILD_TESTS WALL_BUILD_BENCHMARKS WALL_UNITY_BUILD; do
        v=$(sed -n "s/^$o:[A-Z]*=//p" "$base/CMakeCache.txt")
        [ -z "$v" ] || options+=("-D$o=$v")
    done
fi
echo "building the client with every reply frame slowed by $slow_us us ($slowed_build)" >&2
cmake -S "$copy" -B "$slowed_build" -G Ninja "${options[@]}" >/dev/null
CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1 cmake --build "$slowed_build" -j "${BUILD_JOBS:-3}" --target wallclient \
    >"$slowed_build/clicks-build.log" 2>&1 || { echo "build failed: $slowed_build/clicks-build.log" >&2; exit 1; }

bash "$root/tools/bench-clicks-mix.sh" "$out" . "$slowed_build/app/wallclient" | tee "$out/check.txt"

# median, p95 of run N's lag line
lag() { sed -n 's/.*drawn; median \([0-9-]*\) ms, p95 \([0-9-]*\) ms.*/\1 \2/p' "$out/run$1.txt"; }
read -r normal_median normal_p95 < <(lag 1)
read -r slowed_median slowed_p95 < <(lag 2)
echo "self-check: canvas lag median $normal_median ms, p95 $normal_p95 ms; slowed by $slow_us us a frame:" \
    "median $slowed_median ms, p95 $slowed_p95 ms"
if [ "$slowed_median" -gt "$normal_p95" ] && [ $((slowed_p95 * 2)) -ge $((normal_p95 * 3)) ]; then
    echo "self-check: the slowed apply shows"
else
    echo "self-check: FAILED, the slowed apply does not show"
    exit 1
fi
