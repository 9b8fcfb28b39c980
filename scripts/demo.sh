#!/usr/bin/env bash
# Tries the client without hardware: a fake processor on 127.0.0.1 answers the client's link
# requests and its data sync with two small walls. The client runs in its own program folder
# whose link settings point at the fake.
#
#   bash scripts/demo.sh            network link
#   bash scripts/demo.sh --serial   serial link over a socat pty pair
#
# Log in as `user` with an empty password: the link the fake's settings restore opens with the main
# window (the LAN or serial button connects again).
#
# DEMO_PORT chooses the fake's UDP port (5000), WALLCLIENT_ROOT the program folder (a new
# temporary one, kept when the client ends: its path is printed). Other arguments go to the
# client. Only the client and the fake are built; a new build folder is configured without the
# tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
port=${DEMO_PORT:-5000}

serial=0
if [ "${1:-}" = "--serial" ]; then
    serial=1
    shift
fi

"$root/scripts/deps.sh"
# A folder configured before keeps its choices (with or without the tests).
configure=()
[ -f "$build/CMakeCache.txt" ] || configure=(-DWALL_BUILD_TESTS=OFF)
BUILD_TARGETS="wallclient fakeprocessor" "$root/scripts/build.sh" "${configure[@]}"

work=$(mktemp -d)
program=${WALLCLIENT_ROOT:-$(mktemp -d -t wallclient-demo.XXXXXX)}
mkdir -p "$program"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

args=(--port "$port" --program-root "$program")
if [ "$serial" -eq 1 ]; then
    socat pty,raw,echo=0,link="$work/ttyA" pty,raw,echo=0,link="$work/ttyB" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 50); do
        [ -e "$work/ttyA" ] && [ -e "$work/ttyB" ] && break
        sleep 0.1
    done
    args+=(--serial "$work/ttyB" --client-serial "$work/ttyA")
fi

"$build/tools/fakeprocessor/fakeprocessor" "${args[@]}" >"$work/fake.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    grep -q "ready on" "$work/fake.log" 2>/dev/null && break
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then
        cat "$work/fake.log" >&2
        exit 1
    fi
    sleep 0.1
done
grep "ready on" "$work/fake.log"
echo "client program folder: $program"

# The LAN searches of the login and connection dialogs stay on loopback too.
export WALLCLIENT_SEARCH_BROADCAST=${WALLCLIENT_SEARCH_BROADCAST:-127.0.0.1:58000}
export WALLCLIENT_SEARCH_MULTICAST=${WALLCLIENT_SEARCH_MULTICAST:-127.0.0.1:57001}
export WALLCLIENT_SEARCH_LISTEN=${WALLCLIENT_SEARCH_LISTEN:-57000}
export WALLCLIENT_SEARCH_JOIN=${WALLCLIENT_SEARCH_JOIN:-0}
WALLCLIENT_ROOT="$program" "$build/app/wallclient" "$@" || true
echo "commands the fake processor received:"
grep -- "<- " "$work/fake.log" || true
echo "the client's program folder is kept: $program"
