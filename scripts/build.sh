#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR) with Ninja; extra arguments go to CMake.
# BUILD_TARGETS names the targets to build (all when empty).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# ccache keys paths relative to the checkout, so another clone of the project reuses the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
