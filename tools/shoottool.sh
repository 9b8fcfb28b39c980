# Shared by the scripts that run a picture tool (a program built with the tests that shows
# dialogs and saves their pictures): sourced as
#
#   source "$(dirname "$0")/shoottool.sh" TARGET "$@"
#
# with the caller's arguments OUTDIR [en] [zh]; runs BUILD_DIR/tools/TARGET/TARGET (BUILD_DIR:
# build) once per language (both when none is named) under a 1920 x 1080 Xvfb screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
target=$1
shift
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [en] [zh]" >&2; exit 2; }
out=$1
shift
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en zh)
tool=$build/tools/$target/$target
[ -x "$tool" ] || { echo "build the target $target first" >&2; exit 1; }
for lang in "${langs[@]}"; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$tool" "$out" "$lang"
done
