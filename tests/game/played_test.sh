#!/usr/bin/env bash
# One game played as a person would, in the real window: the title picture
# with its blinking prompt, space to start, the status lines, a boost with its
# flame and falling fuel, the ship lost in space, and the title again after
# the countdown. Every step waits for its picture with a generous deadline, so
# a slow or loaded machine only makes it take longer. The screens are checked
# in their order, never by the wall clock: the game counts in frames, and the
# frame rate swings under load (the countdown's length in frames is a rule
# that the headless tests pin).
# Usage: played_test.sh GAME ASSETS_FOLDER   (with DISPLAY set)
set -u
game=$1
assets=$2
# shellcheck source-path=SCRIPTDIR source=game_window.sh
. "$(dirname "$0")/game_window.sh"

title_reference "$assets"

prompt_lit=false
prompt_dark=false
watch_prompt() {
    title_shows || return 1
    local orange
    orange=$(count_pixels title "$PROMPT_BOX" "$ORANGE")
    if [ "$orange" -ge 150 ]; then
        prompt_lit=true
    elif [ "$orange" -le 10 ]; then
        prompt_dark=true
    fi
    $prompt_lit && $prompt_dark
}

# A screenshot of play: far from the title picture.
in_play() {
    [ "$(differing_pixels "$1" "$WORK/front.png")" -ge 50000 ]
}

play_shows() {
    shoot play && in_play play && status_lines_show play
}

# Boosted off the board the ship is soon lost and spins the flame away, so a
# few screenshots are taken in quick succession and looked at afterwards.
flame_shows() {
    local shot
    for shot in boost1 boost2 boost3 boost4; do
        shoot "$shot" || return 1
        sleep 0.05
    done
    for shot in boost1 boost2 boost3 boost4; do
        [ "$(count_pixels "$shot" "$FLAME_BOX" "$FLAME")" -ge $((flame_before + 300)) ] &&
            in_play "$shot" && return 0
    done
    return 1
}

# The lost ship's countdown is a number of frames worked out from the frame
# rate at the loss: when the rate was low then and is high after it, the
# countdown is over in a fraction of a second. So the window is filmed in the
# background, one screenshot after another as fast as xwd takes them,
# numbered from 0 in $WORK/film, and the shots are looked at in their order
# (and deleted) as they come; the filming waits while 200 are waiting.
film_next=0
start_filming() {
    mkdir -p "$WORK/film"
    (
        n=0
        shopt -s nullglob
        while true; do
            waiting=("$WORK"/film/*.xwd)
            if [ "${#waiting[@]}" -ge 200 ]; then
                sleep 0.1
                continue
            fi
            xwd -id "$GAME_WINDOW" -silent >"$WORK/film/$n.part" 2>/dev/null || break
            mv "$WORK/film/$n.part" "$WORK/film/$n.xwd"
            n=$((n + 1))
        done
    ) &
    FILM_PID=$!
}

stop_filming() {
    kill "$FILM_PID" 2>/dev/null
    wait "$FILM_PID" 2>/dev/null
}

# The BOOSTERS figure has changed since the screenshot "before".
boosters_changed() {
    [ "$(changed_pixels before "$1" "$BOOSTERS_BOX" "$GREEN")" -ge 20 ]
}

# LOST IN SPACE over a scene with its status lines (the title's prompt, just
# below, is orange too).
lost_shows() {
    [ "$(count_pixels "$1" "$LOST_BOX" "$ORANGE")" -ge 150 ] &&
        [ "$(count_pixels "$1" "$BOOSTERS_BOX" "$GREEN")" -ge 100 ]
}

# After the boost: the BOOSTERS figure has changed and LOST IN SPACE shows,
# and after that the title picture is back. Every shot is looked at until the
# loss shows; after it, only the latest. Each is deleted once looked at.
boosters_fell=false
lost=false
watch_loss() {
    local shot
    while [ -e "$WORK/film/$film_next.xwd" ]; do
        if $lost; then
            while [ -e "$WORK/film/$((film_next + 1)).xwd" ]; do
                rm -f "$WORK/film/$film_next.xwd"
                film_next=$((film_next + 1))
            done
        fi
        shot=film/$film_next
        film_next=$((film_next + 1))
        if ! $lost; then
            if ! $boosters_fell && boosters_changed "$shot"; then
                boosters_fell=true
                echo "the BOOSTERS figure fell"
            fi
            if lost_shows "$shot"; then
                lost=true
                echo "the ship is lost in space"
            fi
        elif title_in "$shot"; then
            $boosters_fell || fail "the title returned before the BOOSTERS figure was seen to fall"
            return 0
        fi
        rm -f "$WORK/$shot.xwd"
    done
    return 1
}

start_game "$assets" "$game"

poll 60 "the title picture" title_shows
poll 90 "the title prompt blinking on and off" watch_prompt
echo "title picture with its blinking prompt"

key_down space
poll 60 "the scene with its status lines after space" play_shows
key_up space
echo "space starts play: scene and status lines"

# Turned about, the ship boosts away from the disc and the enemy, off the
# board; upwards it would catch the disc, and a ship holding the disc is
# never lost.
key_down k
shoot before || fail "no screenshot"
flame_before=$(count_pixels before "$FLAME_BOX" "$FLAME")
start_filming
key_down o
poll 60 "the boost flame behind the ship" flame_shows
key_up o
key_up k
echo "the boost flame shows behind the ship"
for shot in boost1 boost2 boost3 boost4; do
    boosters_changed "$shot" && boosters_fell=true && echo "the BOOSTERS figure fell" && break
done

poll 120 "the loss and then the title picture" watch_loss
stop_filming
echo "the title picture returns after the loss"

game_running || fail_ended "during the round"
stop_game
[ ! -s "$WORK/stderr" ] || fail "the game wrote to stderr"
echo "PASS"
