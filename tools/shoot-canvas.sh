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
default_port=5733
# shellcheck source=tools/shootlib.sh
source "$(dirname "$0")/shootlib.sh"

for lang in "${langs[@]}"; do
    program_for "$lang"
    start_fake canvas "$out/fake-$lang.log"
    start_client "login=user:" "$out/client-$lang.log"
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
