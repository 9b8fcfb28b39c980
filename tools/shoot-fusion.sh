#!/usr/bin/env bash
# Pictures of the edge-blend band settings (a band picked; a 3 x 2 layout with a corner picked) in
# English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-fusion.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootfusion first. Nothing is sent.
# The tool writes its settings into a program folder of its own, removed afterwards.
program=$(mktemp -d)
trap 'rm -rf "$program"' EXIT
export WALLCLIENT_ROOT=$program
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootfusion "$@"
