#!/usr/bin/env bash
# Takes the README's picture of the page in headless Chromium: docs/web.png.
#
#   tools/web-screenshot.sh [PAGE_DIR]    PAGE_DIR defaults to build-web/page
#
# Build the page first (tools/build-web.sh). Needs chromium and python3.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
page=${1:-$top/build-web/page}
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

python3 -m http.server --bind 127.0.0.1 --directory "$page" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server"' EXIT
timeout 10 bash -c "until (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; do sleep 0.1; done"

# Chromium draws WebGL without a GPU through SwiftShader.
chromium --headless --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
    --hide-scrollbars --window-size=700,700 --virtual-time-budget=8000 \
    --screenshot="$top/docs/web.png" "http://127.0.0.1:$port/index.html" 2>/dev/null
echo docs/web.png
