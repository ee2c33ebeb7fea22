#!/usr/bin/env bash
# Builds the browser page and serves it:
#
#   tools/serve-web.sh [PORT]              on this machine only
#   tools/serve-web.sh --network [PORT]    on the local network too, for a
#                                          phone or a tablet on the same one
#
# PORT defaults to 8000. Open an address it prints; Ctrl+C stops the server.
# A browser installs the page as an app and keeps it for offline play only
# from https or this machine's own address: from a plain-http network address
# the page plays online only.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bind=127.0.0.1
if [ "${1:-}" = --network ]; then
    bind=0.0.0.0
    shift
fi
port=${1:-8000}
"$top/tools/build-web.sh" "$top/build-web"
echo "Mollibek: open http://127.0.0.1:$port/ in a browser on this machine"
if [ "$bind" = 0.0.0.0 ]; then
    # the machine's IPv4 addresses, which 0.0.0.0 serves
    for address in $(hostname -I); do
        case $address in
            *:*) ;;
            *) echo "          or http://$address:$port/ from another device on the network" ;;
        esac
    done
fi
exec python3 -m http.server --bind "$bind" --directory "$top/build-web/page" "$port"
