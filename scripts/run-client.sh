#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client from build/app/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/app/wallclient" "$@"
