#!/usr/bin/env bash
# Screenshots of the IP camera dialog, opened from the main window after a data sync with the
# fake processor's canvas configuration (one enabled IP-stream input with a 4 x 4 split), with a
# camera list of three cameras in two groups, in English and in Simplified Chinese, on a
# 1920 x 1080 virtual screen.
#
#   bash tools/shoot-cameras.sh OUTDIR [en] [zh]
#
# Per language it writes OUTDIR/cameras-LANG.png (the main window after the sync),
# cameras-LANG-tab.png (its management tab) and cameras-LANG-dialog.png (the dialog), and keeps the logs beside them. Everything stays
# on loopback. BUILD_DIR chooses the build folder (build), SHOOT_PORT the fake's UDP port (5734),
# ONVIF_BUTTON the "x y" of the main window's ONVIF button.
set -euo pipefail
default_port=5734
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"
export WALLCLIENT_SEARCH_ONVIF=127.0.0.1:53702
button=${ONVIF_BUTTON:-"328 99"}

for lang in "${langs[@]}"; do
    program_for "$lang"
    t=$'\t\t'
    {
        echo "describe=Lobby${t}url=rtsp://127.0.0.1:8554/main${t}user=admin${t}key=Secret1${t}rtspurl=rtsp://127.0.0.1:8554/main${t}mainStream=rtsp://127.0.0.1:8554/main${t}subStream=rtsp://127.0.0.1:8554/sub${t}groupName=Hall${t}"
        echo "describe=Gate${t}url=rtsp://127.0.0.2${t}user=admin${t}key=${t}rtspurl=rtsp://127.0.0.2${t}mainStream=${t}subStream=${t}groupName=Hall${t}"
        echo "describe=Yard${t}url=rtsp://127.0.0.3:554/live${t}user=guest${t}key=guest1${t}rtspurl=rtsp://127.0.0.3:554/live${t}mainStream=${t}subStream=${t}groupName=Outside${t}"
    } >"$program/Document/exitedIPC.txt"
    chmod 600 "$program/Document/exitedIPC.txt"

    start_fake canvas "$out/fake-cameras-$lang.log"
    start_client "login=admin:tulip" "$out/client-cameras-$lang.log"
    sleep 1
    # The operation tab (second for an administrator), then its network link button; the sync
    # ends with the window list.
    # A loaded machine may miss the one-second link check: the link button is pressed again.
    xdotool mousemove 152 46 click 1
    synced=0
    for _ in 1 2 3; do
        sleep 0.5
        xdotool mousemove 105 95 click 1
        if wait_for "<- <webget,windata," 100 "$out/fake-cameras-$lang.log" 2>/dev/null; then
            synced=1
            break
        fi
    done
    [ "$synced" = 1 ] || { echo "no data sync with the fake processor" >&2; exit 1; }
    sleep 1
    shoot "cameras-$lang"

    # The settings tab, then its ONVIF button.
    xdotool mousemove 53 46 click 1
    sleep 0.5
    shoot "cameras-$lang-tab"
    # shellcheck disable=SC2086
    xdotool mousemove $button click 1
    sleep 2
    shoot "cameras-$lang-dialog"

    kill "$client_pid" "$fake_pid"
    wait "$client_pid" "$fake_pid" 2>/dev/null || true
done
