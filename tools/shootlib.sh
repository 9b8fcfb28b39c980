# Shared by the screenshot scripts: sourced after the caller has set default_port. Runs the caller
# again under a 1920 x 1080 Xvfb screen, reads OUTDIR and the languages from the arguments, keeps
# every address on loopback and offers wait_for, shoot, program_for (a fresh program folder with
# the settings of a language), start_fake and start_client.
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

if [ -z "${SHOOT_INNER:-}" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 OUTDIR [en] [zh]" >&2; exit 2; }
    exec env SHOOT_INNER=1 xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" bash "$0" "$@"
fi

out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en zh)
port=${SHOOT_PORT:-$default_port}
client=$build/app/wallclient
fake=$build/tools/fakeprocessor/fakeprocessor
[ -x "$client" ] && [ -x "$fake" ] || { echo "build the client and the fake first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export WALLCLIENT_SEARCH_BROADCAST=127.0.0.1:58000
export WALLCLIENT_SEARCH_MULTICAST=127.0.0.1:57001
export WALLCLIENT_SEARCH_LISTEN=57000
export WALLCLIENT_SEARCH_JOIN=0

# Waits up to $2 tenths of a second for the pattern $1 in the file $3.
wait_for() {
    for _ in $(seq "$2"); do
        grep -q -- "$1" "$3" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "timed out waiting for '$1' in $3" >&2
    return 1
}

shoot() {
    sleep 1
    import -window root "$out/$1.png"
    echo "wrote $out/$1.png"
}


# A fresh program folder for language $1 (en or zh) in $program, the window filling the screen
# (without a window manager a maximised window keeps its size).
program_for() {
    local language
    case "$1" in
    en) language=2 ;;
    zh) language=0 ;;
    *) echo "unknown language $1 (en or zh)" >&2; exit 2 ;;
    esac
    program=$work/$1
    mkdir -p "$program/Document" "$program/tmp"
    cat >"$program/Document/config.ini" <<EOF
[config]
Language=$language
WindowMaximized=false
Left=0
Top=0
Width=1920
Height=1080
EOF
}

# The fake processor with configuration $1 for $program, logging to $2, further options after
# them; its pid in fake_pid.
start_fake() {
    local config=$1 log=$2
    shift 2
    "$fake" --port "$port" --program-root "$program" --config "$config" "$@" >"$log" 2>&1 &
    fake_pid=$!
    pids+=("$fake_pid")
    wait_for "ready on" 50 "$log"
}

# The client in $program with the test drive plan $1, logging to $2; its pid in client_pid. A
# socket folder of its own keeps its single-instance socket apart from other clients.
start_client() {
    TMPDIR=$program/tmp WALLCLIENT_LOCK_DIR=$program/lock WALLCLIENT_ROOT=$program WALLCLIENT_TEST_DRIVE="$1" "$client" >"$2" 2>&1 &
    client_pid=$!
    pids+=("$client_pid")
    wait_for "drive: main window shown" 100 "$2"
}

# Waits up to 300 s while another program than the client started here holds the client's local
# port (5001, fixed).
wait_port_free() {
    for _ in $(seq 300); do
        ss -Hlunp 'sport = :5001' | grep -v "pid=${client_pid:-none}," | grep -q . || return 0
        sleep 1
    done
}

# Presses the operation tab's network link button until the sync's window query reaches the fake
# (its log $1; the client's log $2, its test drive plan $3). The client's local port (5001) is
# fixed and may be taken for a moment by another program on the machine: then the client says so
# and is started again once the port is free (up to five times).
link_and_sync() {
    local fake_log=$1 client_log=$2 plan=$3
    for _ in 1 2 3 4 5; do
        xdotool mousemove 40 46 click 1
        sleep 0.5
        xdotool mousemove 105 95 click 1
        for _ in $(seq 600); do
            grep -q -- "<- <webget,windata," "$fake_log" && return 0
            grep -q "port 5001 is in use" "$client_log" && break
            sleep 0.1
        done
        grep -q -- "<- <webget,windata," "$fake_log" && return 0
        echo "the client's port 5001 was taken: starting the client again" >&2
        kill "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
        wait_port_free
        start_client "$plan" "$client_log"
        sleep 1
    done
    echo "timed out waiting for the sync's window query in $fake_log" >&2
    return 1
}
