#!/usr/bin/env bash
# The real game opens one 512 x 512 window titled "Mollibek" at (10, 10),
# double-buffered RGBA without a depth buffer, keeps running on the title
# screen, and ends when its window is closed.
#   window_test.sh GAME ASSETS WINDOW_CLIENT
#   (with DISPLAY set: see tools/with-xvfb.sh; WINDOW_CLIENT is the
#   window_client program built beside this test)
set -u
game=$1
assets=$2
window_client=$3
# shellcheck source=game_window.sh
. "$(dirname "$0")/game_window.sh"

start_game "$assets" "$game"

geometry=$(xdotool getwindowgeometry --shell "$GAME_WINDOW") || fail "no geometry for the window"
eval "$geometry"
if [ "$WIDTH" != 512 ] || [ "$HEIGHT" != 512 ]; then
    fail "the window is ${WIDTH}x${HEIGHT}, not 512x512"
fi
# With no window manager to move it, the window stays where the game put it.
if [ "$X" != 10 ] || [ "$Y" != 10 ]; then
    fail "the window is at ($X, $Y), not (10, 10)"
fi
mode=$("$window_client" mode "$GAME_WINDOW") || fail "no display mode for the window"
[ "$mode" = "double 1 rgba 1 depth 0" ] || fail "the window's display mode is \"$mode\", not double-buffered RGBA without depth"

# Still there a few seconds on, drawing frames of the title screen.
sleep 3
game_running || fail "the game ended on its own"
shoot title
reference_picture "$assets/front.raw" front
# The blinking prompt is the game's own; the rest is the title picture.
[ "$(differing_pixels title "$WORK/front.png")" -lt 20000 ] || fail "the window does not show the title picture"

"$window_client" close "$GAME_WINDOW" || fail "could not ask the window to close"
deadline=$((SECONDS + 20))
while game_running; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game kept running after its window was closed"
    sleep 0.2
done
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
[ "$status" -eq 0 ] || fail "the game ended with status $status when its window was closed"
echo "window: 512x512 at (10, 10) titled Mollibek, double-buffered without depth; ran until closed"
