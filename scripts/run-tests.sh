#!/usr/bin/env bash
# Installs what is missing, builds with the tests, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Line tables only (the same code as -g) and the test files themselves unoptimised (the code under
# test is built as always): a third to a half less work for the compiler and the linker. The
# libraries compile in unity batches, each parsing the Qt headers once for several files.
"$root/scripts/build.sh" -DWALL_BUILD_TESTS=ON -DWALL_DEBUG_INFO=lines -DWALL_TEST_CODE_OPTIONS=-O0 \
    -DWALL_UNITY_BUILD=ON "$@"
cd "${BUILD_DIR:-$root/build}"
# Most tests wait on the fake processor's answers as much as they compute: two to a core.
ctest --output-on-failure -j "$(( $(nproc) * 2 ))"
