#!/usr/bin/env bash
# With SDL's library present and no pad: the game writes nothing on stderr,
# and SIGTERM (a desktop logging out, kill) and SIGINT (Ctrl+C in its
# terminal) end it as they always have, though SDL would otherwise take both
# for itself. The game is started with both signals at their default action,
# as a terminal starts it, whatever this test was started with.
# Usage: signals_test.sh GAME ASSETS_FOLDER   (with DISPLAY set)
set -u
game=$1
assets=$2
# shellcheck source-path=SCRIPTDIR source=game_window.sh
. "$(dirname "$0")/game_window.sh"

title_reference "$assets"

ended_by() {
    local signal=$1 status=0 deadline=$((SECONDS + 30))
    while game_running; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game lived on 30 s after SIG$signal"
        sleep 0.1
    done
    wait "$GAME_PID" 2>/dev/null || status=$?
    GAME_PID=
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "after SIG$signal the game ended with status $status"
}

for signal in TERM INT; do
    start_game "$assets" "$game" env --default-signal=INT,TERM
    poll 60 "the title picture" title_shows
    [ ! -s "$WORK/stderr" ] || fail "the game wrote to stderr"
    kill -s "$signal" "$GAME_PID"
    ended_by "$signal"
    [ ! -s "$WORK/stderr" ] || fail "the game wrote to stderr"
    echo "SIG$signal ends the game, which said nothing"
done
echo "PASS"
