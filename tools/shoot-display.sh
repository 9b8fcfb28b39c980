#!/usr/bin/env bash
# Pictures of the display-unit dialogs (screen control, screen control settings with and without
# the custom area, the serial remote and its keypad), the external matrix and monitor wall pages,
# the matrix settings and the rename dialog, in English and Simplified Chinese on a 1920 x 1080
# virtual screen:
#
#   bash tools/shoot-display.sh OUTDIR
#
# Needs a build with the tests (BUILD_DIR, default build) and xvfb-run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
tool=$build/tools/shootdisplay/shootdisplay
[ -x "$tool" ] || { echo "build the target shootdisplay first" >&2; exit 1; }
for lang in en zh; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$tool" "$1" "$lang"
done
