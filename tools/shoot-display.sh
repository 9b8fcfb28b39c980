#!/usr/bin/env bash
# Pictures of the display-unit dialogs (screen control, screen control settings with and without
# the custom area, the serial remote and its keypad), the external matrix and monitor wall pages,
# the matrix settings and the rename dialog, in English and Simplified Chinese on a 1920 x 1080
# virtual screen:
#
#   bash tools/shoot-display.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootdisplay first. Nothing is sent.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootdisplay "$@"
