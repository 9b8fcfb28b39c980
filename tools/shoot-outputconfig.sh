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
default_port=5734
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"

for lang in "${langs[@]}"; do
    program_for "$lang"
    start_fake canvas "$out/fake-oc-$lang.log"
    # The built-in administrator with its first password.
    start_client "login=admin:tulip" "$out/client-oc-$lang.log"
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
