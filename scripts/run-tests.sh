#!/usr/bin/env bash
# Installs what is missing, builds with the tests, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Line tables only: the same code as -g, about a third less for the compiler and the linker.
"$root/scripts/build.sh" -DWALL_BUILD_TESTS=ON -DWALL_DEBUG_INFO=lines "$@"
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)"
