#!/usr/bin/env bash
# Pictures of the preview board dialog (boards found by a loopback search responder, 2 x 2 and
# 3 x 3 cells) and the card address dialog (a decoder card's answer; a preview board's stored
# address), in English and Simplified Chinese, on a 1920 x 1080 virtual screen:
#
#   bash tools/shoot-boards.sh OUTDIR [en] [zh]
#
# BUILD_DIR chooses the build folder (build); build the target shootboards first. The searches
# stay on 127.0.0.1; nothing reaches a processor.
# shellcheck source=tools/shoottool.sh
source "$(dirname "$0")/shoottool.sh" shootboards "$@"
