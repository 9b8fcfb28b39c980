# Shared by the benchmark scripts: sourced with the build folder in $1 (default build/ or
# $BUILD_DIR). Checks the client and xvfb-run, builds the bare Qt window beside the build, makes a
# work folder removed on exit and aims every search address at loopback. Sets root, build, exe,
# bare and work, and offers
#   on_xvfb SCRIPT ARGS...  runs a bash script under a 1920 x 1080, 96 DPI Xvfb screen;
#   pinned CMD ARGS...      runs a command on the CPUs of $BENCH_CPUS (a taskset list) if set.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${BUILD_DIR:-$root/build}}
exe=$build/app/wallclient
[ -x "$exe" ] || { echo "no $exe: build first (bash scripts/build.sh)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/deps.sh)" >&2; exit 1; }
cmake -S "$root/tools/barewindow" -B "$build/barewindow" -G Ninja >/dev/null
cmake --build "$build/barewindow" >/dev/null
bare=$build/barewindow/barewindow

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export WALLCLIENT_SEARCH_BROADCAST=127.0.0.1:58000 WALLCLIENT_SEARCH_MULTICAST=127.0.0.1:57001
export WALLCLIENT_SEARCH_LISTEN=57000 WALLCLIENT_SEARCH_JOIN=0 WALLCLIENT_SEARCH_ONVIF=127.0.0.1:43702
export BENCH_CPUS=${BENCH_CPUS:-}

pinned() {
    if [ -n "$BENCH_CPUS" ]; then
        taskset -c "$BENCH_CPUS" "$@"
    else
        "$@"
    fi
}

# xvfb-run is a POSIX shell script, which drops exported bash functions: the script gets
# pinned defined in front of it.
on_xvfb() {
    xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" \
        bash -c "$(declare -f pinned); source \"\$0\" \"\$@\"" "$@"
}
