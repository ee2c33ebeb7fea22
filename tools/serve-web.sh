#!/usr/bin/env bash
# Builds the browser page and serves it on this machine only:
#
#   tools/serve-web.sh [PORT]    PORT defaults to 8000
#
# Open the address it prints; Ctrl+C stops the server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
"$top/tools/build-web.sh" "$top/build-web"
echo "Mollibek: open http://127.0.0.1:$port/ in a browser"
exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build-web/page" "$port"
