#!/usr/bin/env bash
# Pictures of the chassis diagram, the board information dialog, the output channel list, the
# input channel table and the EDID, crop, text-overlay and colour dialogs of one input over
# sample board reports, in English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-inputdialogs.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootinput first. Nothing is sent.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootinput "$@"
