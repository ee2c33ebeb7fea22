#!/usr/bin/env bash
# The desktop game's title frame with its prompt lit, as a PNG picture: the
# real game started in its window, as the window tests do, and screenshot
# once the prompt shows.
# Usage: desktop_title.sh GAME ASSETS_FOLDER OUTPUT.png   (with DISPLAY set)
set -u
game=$1
assets=$2
output=$3
# shellcheck source-path=SCRIPTDIR source=../../game/game_window.sh
. "$(dirname "$0")/../../game/game_window.sh"

prompt_lit() {
    shoot title && [ "$(count_pixels title "$PROMPT_BOX" "$ORANGE")" -ge 150 ]
}

start_game "$assets" "$game"
poll 60 "the title prompt" prompt_lit
convert "xwd:$WORK/title.xwd" -alpha off "png:$output" || fail "could not convert the screenshot"
