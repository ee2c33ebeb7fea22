#!/usr/bin/env bash
# Builds the browser page with Debian's emscripten:
#
#   tools/build-web.sh [BUILD_DIR]    BUILD_DIR defaults to build-web
#
# The page, its .js, .wasm and packed pictures land in BUILD_DIR/page/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-web}
# Debian's emscripten finds its node modules only here with Node 20.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j2
