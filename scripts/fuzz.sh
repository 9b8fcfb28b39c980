#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $BUILD_DIR) and runs every target
# for FUZZ_SECONDS (60) from its seeds (reply frames, or files of its kind), FUZZ_PARALLEL (2)
# targets at a time, one process each.
# Findings (crash-*, leak-*, timeout-*, oom-*) are kept in <build>/findings/<target>/ and fail the
# script; extra arguments go to every target (e.g. -timeout=10). FUZZ_TARGETS names a subset (only
# those are built).
# ASAN_OPTIONS, when set, replaces the allocator settings below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
parallel=${FUZZ_PARALLEL:-2}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$root" -B "$build" -G Ninja \
    -DWALL_BUILD_FUZZ=ON -DWALL_BUILD_TESTS=OFF >/dev/null
# shellcheck disable=SC2086
if ! cmake --build "$build" --target ${FUZZ_TARGETS:-fuzz} -j "$parallel" >"$build/fuzz-build.log" 2>&1; then
    tail -40 "$build/fuzz-build.log"
    exit 1
fi

if [ -n "${FUZZ_TARGETS:-}" ]; then
    targets=$FUZZ_TARGETS
else
    targets=$(cd "$build/fuzz" && find . -maxdepth 1 -name 'fuzz_*' -type f -perm -u+x | sed 's|^\./||' | sort)
fi
[ "$seconds" -gt 0 ] || exit 0

run_one() {
    local target=$1; shift
    local seeds=""
    case $target in
        fuzz_reply_*) seeds=$root/fuzz/corpus/${target#fuzz_reply_} ;;
        # 512 bytes still wrap the harness's 256-byte ring twice and fill it; shorter inputs run faster.
        fuzz_frames) seeds="$root/fuzz/corpus/frames -dict=$root/fuzz/replies.dict -max_len=512" ;;
        # Up to the longest text frame the splitter passes, at once: grown step by step, the
        # inputs of this slow target never got past its longest seed.
        fuzz_apply) seeds="$root/fuzz/corpus/apply -dict=$root/fuzz/replies.dict -max_len=4099 -len_control=0" ;;
        # The store's files as the tests keep them (a backup, the configuration file, the scene
        # file, the damaged backup), and a small file of each other kind.
        fuzz_file_backup | fuzz_file_configuration | fuzz_file_scenes) seeds=$root/tests/model/data ;;
        fuzz_file_*) seeds=$root/fuzz/files/${target#fuzz_file_} ;;
    esac
    local out=$build/findings/$target
    rm -rf "$out"
    mkdir -p "$out/corpus"
    local status=0
    # Absolute folders: fuzz_apply works inside a program folder of its own.
    # No fill of new blocks and a smaller quarantine (still far more than one input frees): the
    # short inputs otherwise spend half their time in the allocator.
    (cd "$out" && ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16} "$build/fuzz/$target" "$out/corpus" $seeds -artifact_prefix="$out/" \
        -max_total_time="$seconds" -print_final_stats=1 "$@" >log 2>&1) || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -1)
    local found
    found=$(cd "$out" && ls crash-* leak-* timeout-* oom-* slow-unit-* 2>/dev/null | tr '\n' ' ' || true)
    printf '%-28s %12s runs %5ss  exit %s  %s\n' "$target" "${runs:-?}" "$seconds" "$status" "${found:-clean}"
}
export -f run_one
export root build seconds

# A target ended from outside ends its run_one too; xargs then says so (125) and starts no other
# target. The summary still lists what ran, and every target without a line is named as cut.
xargs_status=0
summary=$(printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$@") || xargs_status=$?
[ -z "$summary" ] || echo "$summary" | sort
cut=0
for target in $targets; do
    if ! echo "$summary" | grep -q "^$target "; then
        printf '%-28s %12s runs %5ss  cut: ended before its summary\n' "$target" "?" "$seconds"
        cut=1
    fi
done
if [ "$xargs_status" -ne 0 ] || [ "$cut" -ne 0 ]; then
    echo "fuzz.sh: the pass was cut (xargs exit $xargs_status): not every target ran its time" >&2
    exit 1
fi
! echo "$summary" | grep -qv ' exit 0  clean$'
