#!/bin/sh
# Runs a command on the X server DISPLAY names with a window manager,
# openbox, taking the screen first: what a browser's full screen asks of.
# Usage: with-openbox.sh COMMAND [ARGS...]    (see with-xvfb.sh)
set -u
if ! command -v openbox >/dev/null 2>&1; then
    echo "with-openbox.sh: openbox is not installed (Debian package openbox)" >&2
    exit 1
fi
log=$(mktemp) || exit 1
openbox >"$log" 2>&1 &
wm_pid=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if ! kill -0 "$wm_pid" 2>/dev/null || [ "$tries" -gt 200 ]; then
        echo "with-openbox.sh: openbox did not take the screen:" >&2
        cat "$log" >&2
        kill "$wm_pid" 2>/dev/null
        rm -f "$log"
        exit 1
    fi
    sleep 0.1
done
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
rm -f "$log"
exit $status
