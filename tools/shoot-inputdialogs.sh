#!/usr/bin/env bash
# Pictures of the chassis diagram, the board information dialog, the output channel list, the
# input channel table and the EDID, crop, text-overlay and colour dialogs of one input over
# sample board reports, in English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-inputdialogs.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootinput first. Nothing is sent.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [en] [zh]" >&2; exit 2; }
out=$1
shift
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en zh)
tool=$build/tools/shootinput/shootinput
[ -x "$tool" ] || { echo "build the target shootinput first" >&2; exit 1; }
for lang in "${langs[@]}"; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$tool" "$out" "$lang"
done
