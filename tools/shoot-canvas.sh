#!/usr/bin/env bash
# Screenshots of the wall canvas after a data sync with the fake processor's canvas
# configuration (two output groups, a 4 x 4 IP-stream window with named streams, plain windows
# and free CBD areas), in English and in Simplified Chinese, on a 1920 x 1080 virtual screen.
#
#   bash tools/shoot-canvas.sh OUTDIR [en] [zh]
#
# Per language it writes OUTDIR/canvas-LANG.png (after the sync), canvas-LANG-groupmenu.png (the
# context menu of the two-window group's frame), canvas-LANG-winmenu.png (a plain window's menu),
# canvas-LANG-groupsubmenu.png (its "Join Output Group" submenu) and canvas-LANG-cbd.png (that window turned into a CBD window), and keeps the logs beside them.
# Everything stays on loopback. BUILD_DIR chooses the build folder (build), SHOOT_PORT the fake's
# UDP port (5733, away from the demonstration's 5000). Needs a built client and fake processor,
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
port=${SHOOT_PORT:-5733}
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
    "$fake" --port "$port" --program-root "$program" --config canvas >"$out/fake-$lang.log" 2>&1 &
    fake_pid=$!
    pids+=("$fake_pid")
    wait_for "ready on" 50 "$out/fake-$lang.log"

    WALLCLIENT_ROOT=$program WALLCLIENT_TEST_DRIVE="login=user:" "$client" >"$out/client-$lang.log" 2>&1 &
    client_pid=$!
    pids+=("$client_pid")
    wait_for "drive: main window shown" 100 "$out/client-$lang.log"
    sleep 1

    # The operation tab, then its network link button.
    xdotool mousemove 40 46 click 1
    sleep 0.5
    xdotool mousemove 105 95 click 1
    # The sync ends with the window list; the group windows are opened again after it.
    wait_for "<- <webget,windata," 100 "$out/fake-$lang.log"
    wait_for "<- <open,6," 50 "$out/fake-$lang.log"
    sleep 1
    shoot "canvas-$lang"

    # The two-window group's frame, below its title bar.
    xdotool mousemove 500 420 click 3
    shoot "canvas-$lang-groupmenu"
    xdotool key Escape
    # Window 9 (second screen of the lower row): its menu, then its first item, "Share Area".
    xdotool mousemove 910 800 click 3
    shoot "canvas-$lang-winmenu"
    # Its last item, "Join Output Group", opened.
    xdotool key Up Right
    shoot "canvas-$lang-groupsubmenu"
    xdotool key Escape Escape
    sleep 0.5
    xdotool mousemove 910 800 click 3
    sleep 0.5
    xdotool key Down Return
    wait_for "<- <opencbd,9>" 30 "$out/fake-$lang.log"
    shoot "canvas-$lang-cbd"

    kill "$client_pid" "$fake_pid"
    wait "$client_pid" "$fake_pid" 2>/dev/null || true
done
