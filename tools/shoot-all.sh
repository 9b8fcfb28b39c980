#!/usr/bin/env bash
# Pictures of every dialog and page the main window opens, in English, Simplified and
# Traditional Chinese, on a 1920 x 1080 virtual screen, with an index page:
#
#   bash tools/shoot-all.sh OUTDIR [NAME...]
#
# writes OUTDIR/NAME-LANG.png for every shelf entry (or only the named ones) and
# OUTDIR/index.html, which shows the three languages side by side with the looks check's
# findings under each picture. BUILD_DIR chooses the build folder (build); the target shootall
# is built with the tests (-DWALL_BUILD_TESTS=ON). Nothing is sent anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [NAME...]" >&2; exit 2; }
tool=$build/tools/shootall/shootall
[ -x "$tool" ] || { echo "build the target shootall first" >&2; exit 1; }
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$tool" "$@"
