#!/usr/bin/env bash
# Pictures of the edge shield, background colour, screen colour and LED sync lock dialogs in
# English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-picture.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootpicture first. Nothing is sent.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootpicture "$@"
