#!/usr/bin/env bash
# The game's window names itself to the desktop: its class ("mollibek",
# "Mollibek"), which the desktop entry's StartupWMClass names, and its icon
# at several sizes. A window manager reads the class when it takes a window
# in, so the test runs a real one, openbox, which keeps the class it read
# then in the window's _OB_APP_CLASS: a class set after that goes unseen.
#   window_identity_test.sh GAME ASSETS     (with DISPLAY set: see tools/with-xvfb.sh)
set -u
game=$1
assets=$2
# shellcheck source=game_window.sh
. "$(dirname "$0")/game_window.sh"

command -v openbox >/dev/null || fail "openbox is not installed (Debian package openbox)"
openbox >"$WORK/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; finish' EXIT
deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$WORK/openbox.log")"
    [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not take the screen within 20 s"
    sleep 0.1
done

start_game "$assets" "$game"
managed() {
    xprop -id "$GAME_WINDOW" _OB_APP_CLASS 2>/dev/null | grep -q '='
}
poll 20 "openbox taking the window in" managed

class=$(xprop -id "$GAME_WINDOW" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "mollibek", "Mollibek"' ] || fail "the window's class is not (mollibek, Mollibek): $class"
seen=$(xprop -id "$GAME_WINDOW" _OB_APP_CLASS)
[ "$seen" = '_OB_APP_CLASS(UTF8_STRING) = "Mollibek"' ] ||
    fail "the window manager took the window in without its class: $seen"

xprop -id "$GAME_WINDOW" _NET_WM_ICON >"$WORK/icon.txt"
for size in 16 24 32 48 64 128; do
    grep -q "Icon ($size x $size)" "$WORK/icon.txt" || fail "the window carries no $size x $size icon"
done
echo "window identity: class (mollibek, Mollibek), seen by the window manager; icons from 16 to 128 pixels"
