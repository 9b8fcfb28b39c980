#!/usr/bin/env bash
# Screenshots of the bare wall canvas at several wall sizes (48 x 3, 12 x 12 and 2 x 2 screens,
# no windows), with a screen's tool tip shown, in English and in Simplified Chinese, on a
# 1920 x 1080 virtual screen.
#
#   bash tools/shoot-canvas-sizes.sh OUTDIR [en] [zh]
#
# Per language and size it writes OUTDIR/sizes-LANG-CxR.png (after the sync, the pointer resting
# on a screen of the last row). Everything stays on loopback. BUILD_DIR chooses the build folder
# (build), SHOOT_PORT the fake's UDP port (5743). Needs a built client and fake processor,
# xvfb-run, xdotool and ImageMagick (scripts/deps.sh installs them).
set -euo pipefail
default_port=5743
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"

for lang in "${langs[@]}"; do
    for layout in 48x3 12x12 2x2; do
        program_for "$lang"
        start_fake largest "$out/fake-$lang-$layout.log" --layout "$layout"
        start_client "login=user:" "$out/client-$lang-$layout.log"
        sleep 1

        # The operation tab, then its network link button.
        xdotool mousemove 40 46 click 1
        sleep 0.5
        xdotool mousemove 105 95 click 1
        # 144 input queries at the sync's pace take over 10 s.
        wait_for "<- <webget,windata," 300 "$out/fake-$lang-$layout.log"
        sleep 1
        # Rest on a screen of the lower part of the canvas until its tool tip shows.
        xdotool mousemove 1500 600
        sleep 0.3
        xdotool mousemove 1502 602
        shoot "sizes-$lang-$layout"

        kill "$client_pid" "$fake_pid"
        wait "$client_pid" "$fake_pid" 2>/dev/null || true
    done
done
