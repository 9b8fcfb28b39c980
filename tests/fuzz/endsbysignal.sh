#!/usr/bin/env bash
# Ends fuzz_apply's replay (TARGET) by each signal that can end a fuzzing run while it reads an
# input, with TMPDIR an empty folder TMP, and fails when its program folder is left behind.
# SLOWDOWN (default 1), the build's factor of the tests' waits, grows the wait for its removal.
# The signals go to the whole process group, as Ctrl-C in a terminal sends them.
set -euo pipefail
target=$1
tmp=$2
slowdown=${3:-1}
set -m          # each run in a process group of its own, SIGINT not ignored
ulimit -c 0
export TMPDIR=$tmp
status=0
for sig in TERM INT HUP ABRT KILL; do
    rm -rf "$tmp"
    mkdir -p "$tmp/seeds"
    mkfifo "$tmp/seeds/input"
    "$target" "$tmp/seeds" >"$tmp/out" 2>&1 &
    pid=$!
    # Opened for writing once the target opens it to read: its window is up by then.
    exec 3>"$tmp/seeds/input"
    if ! ls -d "$tmp"/wallclient-fuzz-apply-* >/dev/null 2>&1; then
        echo "SIG$sig: no program folder while the target runs"
        status=1
    fi
    kill -s "$sig" -- "-$pid"
    wait "$pid" || true
    exec 3>&-
    left=
    for _ in $(seq $((100 * slowdown))); do
        left=$(ls -d "$tmp"/wallclient-fuzz-apply-* 2>/dev/null || true)
        [ -z "$left" ] && break
        sleep 0.1
    done
    if [ -n "$left" ]; then
        echo "SIG$sig: left behind: $left"
        status=1
    else
        echo "SIG$sig: program folder removed"
    fi
done
rm -rf "$tmp"
exit $status
