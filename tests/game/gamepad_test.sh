#!/usr/bin/env bash
# The real game played with a gamepad, in its window: a pad of SDL's own
# plugged into the game by the test's preloaded library (test_pad_preload.cpp),
# its buttons worked through a named pipe. From the title, A starts a game
# with its status lines; X turns the ship about, and the right trigger held
# lights the thrust flame behind it and flies it off the board, lost, until
# the title returns. Every step waits for its picture, as played_test.sh does.
# Usage: gamepad_test.sh GAME ASSETS_FOLDER PAD_LIBRARY   (with DISPLAY set)
set -u
game=$1
assets=$2
pad_library=$(realpath "$3")
# shellcheck source-path=SCRIPTDIR source=game_window.sh
. "$(dirname "$0")/game_window.sh"

title_reference "$assets"

play_shows() {
    shoot play && ! title_in play && status_lines_show play
}

# The thrust flame is smaller than the boost's.
flame_shows() {
    shoot thrust && [ "$(count_pixels thrust "$FLAME_BOX" "$FLAME")" -ge $((flame_before + 60)) ]
}

pad() {
    echo "$*" >&3
}

mkfifo "$WORK/pad"
# Opened for reading too, so that opening it waits for nobody.
exec 3<>"$WORK/pad"
start_game "$assets" "$game" env LD_PRELOAD="$pad_library" MOLLIBEK_TEST_PAD_COMMANDS="$WORK/pad"
poll 60 "the title picture" title_shows
pad plug

pad press a
poll 60 "the scene with its status lines after A" play_shows
pad release a
echo "A starts play: scene and status lines"

pad press x
shoot before || fail "no screenshot"
flame_before=$(count_pixels before "$FLAME_BOX" "$FLAME")
pad press righttrigger
poll 60 "the thrust flame behind the ship" flame_shows
echo "the right trigger lights the thrust flame"
poll 120 "the ship flown off the board and the title again" title_shows
pad release righttrigger
pad release x
echo "held thrust flies the ship off the board"

game_running || fail_ended "during the round"
stop_game
[ ! -s "$WORK/stderr" ] || fail "the game wrote to stderr"
echo "PASS"
