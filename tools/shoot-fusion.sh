#!/usr/bin/env bash
# Pictures of the edge-blend band settings (a band picked; a 3 x 2 layout with a corner picked) in
# English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-fusion.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootfusion first. Nothing is sent.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootfusion "$@"
