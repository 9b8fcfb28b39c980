#!/usr/bin/env bash
# Pictures of the edge-blend zone editor in English and Simplified Chinese, on a 1920 x 1080
# virtual screen:
#
#   bash tools/shoot-zone.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootzone first. Nothing is sent.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootzone "$@"
