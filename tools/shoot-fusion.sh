#!/usr/bin/env bash
# Pictures of the edge-blend band settings (a band picked; a 3 x 2 layout with a corner picked) in
# English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-fusion.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootfusion first. Nothing is sent.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [en] [zh]" >&2; exit 2; }
out=$1
shift
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en zh)
tool=$build/tools/shootfusion/shootfusion
[ -x "$tool" ] || { echo "build the target shootfusion first" >&2; exit 1; }
program=$(mktemp -d)
trap 'rm -rf "$program"' EXIT
for lang in "${langs[@]}"; do
    WALLCLIENT_ROOT=$program QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$tool" "$out" "$lang"
done
