#!/usr/bin/env bash
# Screenshots of the controller and video-wall configuration dialog after a data sync with the
# fake processor's canvas configuration (one 4 x 2 wall), in English and in Simplified Chinese, on
# a 1920 x 1080 virtual screen.
#
#   bash tools/shoot-outputconfig.sh OUTDIR [en] [zh]
#
# Per language it writes OUTDIR/outputconfig-LANG.png (the main page), outputconfig-LANG-card.png
# (the card page of a selected screen, drag mode off) and outputconfig-LANG-service.png (the
# service widgets shown by the key sequence), and keeps the logs beside them.
# Everything stays on loopback. BUILD_DIR chooses the build folder (build), SHOOT_PORT the fake's
# UDP port (5734, away from the demonstration's 5000). Needs a built client and fake processor,
# xvfb-run, xdotool and ImageMagick (scripts/deps.sh installs them).
set -euo pipefail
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
port=${SHOOT_PORT:-5734}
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

for lang in "${langs[@]}"; do
    case "$lang" in
    en) language=2 ;;
    zh) language=0 ;;
    *) echo "unknown language $lang (en or zh)" >&2; exit 2 ;;
    esac
    program=$work/$lang
    mkdir -p "$program/Document"
    # A window filling the screen: without a window manager a maximised window keeps its size.
    cat >"$program/Document/config.ini" <<EOF
[config]
Language=$language
WindowMaximized=false
Left=0
Top=0
Width=1920
Height=1080
EOF
    "$fake" --port "$port" --program-root "$program" --config canvas >"$out/fake-oc-$lang.log" 2>&1 &
    fake_pid=$!
    pids+=("$fake_pid")
    wait_for "ready on" 50 "$out/fake-oc-$lang.log"

    # The built-in administrator with its first password; a temporary folder of its own keeps the
    # single-instance socket apart from any other client of this user.
    mkdir -p "$program/tmp"
    TMPDIR=$program/tmp WALLCLIENT_ROOT=$program WALLCLIENT_TEST_DRIVE="login=admin:tulip" "$client" >"$out/client-oc-$lang.log" 2>&1 &
    client_pid=$!
    pids+=("$client_pid")
    wait_for "drive: main window shown" 100 "$out/client-oc-$lang.log"
    sleep 1

    # The network link button of the operation page, then the sync.
    xdotool mousemove 105 95 click 1
    wait_for "<- <webget,windata," 100 "$out/fake-oc-$lang.log"
    sleep 2
    # The settings page, then its video-wall button.
    xdotool mousemove 53 46 click 1
    sleep 0.5
    xdotool mousemove 105 95 click 1
    sleep 1
    # Escape does not close the dialog.
    xdotool key Escape
    shoot "outputconfig-$lang"

    # The card page, drag mode off, the second screen selected.
    xdotool mousemove "${CARD_X:-1389}" "${CARD_Y:-785}" click 1
    sleep 0.5
    xdotool mousemove "${DRAG_X:-1215}" "${DRAG_Y:-262}" click 1
    sleep 0.5
    xdotool mousemove "${TILE_X:-700}" "${TILE_Y:-470}" click 1
    shoot "outputconfig-$lang-card"

    # Back to the main page; the key sequence shows the service widgets.
    xdotool mousemove "${RETURN_X:-1323}" "${RETURN_Y:-785}" click 1
    sleep 0.5
    xdotool key c o n f g
    shoot "outputconfig-$lang-service"

    kill "$client_pid" "$fake_pid"
    wait "$client_pid" "$fake_pid" 2>/dev/null || true
done
