#!/usr/bin/env bash
# Installs what is missing, builds the client alone and starts it from build/app/. A new build
# folder is configured without the tests; one configured before keeps its choices, and only the
# client is built in it either way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
configure=()
[ -f "$build/CMakeCache.txt" ] || configure=(-DWALL_BUILD_TESTS=OFF)
BUILD_TARGETS=wallclient "$root/scripts/build.sh" "${configure[@]}"
exec "$build/app/wallclient" "$@"
