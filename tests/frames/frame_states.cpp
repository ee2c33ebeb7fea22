// frame_states: plays tick_trace's game headless and writes out the states,
// after their tick and before their frame, in which the frames to compare are
// drawn: the title, play, flames, the disc held and potted, the warning and
// the lost ship, each a few times, far apart; and on states of play, the
// planets and double power.
//
//   frame_states [--ticks N] > states.txt
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/keyboard.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/tick.h"
#include "tests/frames/game_state_bits.h"
#include "tests/trace/trace_player.h"

namespace {

bool inPlay()
{
    return !intro && !gameover;
}

bool flameLit()
{
    return inPlay() && (keyHeld('i') || keyHeld('a') || keyHeld('o') || keyHeld('s'));
}

struct Kind {
    const char *label;
    bool (*shows)();
    int wanted;
    // the stagings below are staged on states of this kind
    bool staged;
    int taken;
    long lastTick;
};

Kind kinds[] = {
    {"title", [] { return intro; }, 3, false, 0, 0},
    {"play", [] { return inPlay() && !warning; }, 8, true, 0, 0},
    {"flame", flameLit, 4, false, 0, 0},
    {"disc held", [] { return inPlay() && shipAim; }, 4, false, 0, 0},
    {"disc potted", [] { return inPlay() && inPocket > 0; }, 3, false, 0, 0},
    {"warning", [] { return inPlay() && warning; }, 3, false, 0, 0},
    {"lost", [] { return gameover && gameOverCountDown > 2; }, 3, false, 0, 0},
};

// States of one kind lie at least this many ticks apart.
const long spacing = 9973;

// What the game's short runs never reach, staged on states of play: each
// planet beside the ship at a level that shows it, and the double power
// message at a level and frame count that show it. The planets pass behind
// the board: each lies where the ship looks past its edge.
struct Staging {
    const char *label;
    void (*stage)();
};

const Staging stagings[] = {
    {"first planet", [] { enemyspeed = 3.0f; planetx = shipx + 0.3f; planety = shipy - 0.7f; }},
    {"second planet", [] { enemyspeed = 6.0f; planetx2 = shipx - 0.4f; planety2 = shipy - 0.8f; }},
    {"third planet", [] { enemyspeed = 8.5f; planetx3 = shipx + 0.2f; planety3 = shipy - 0.9f; }},
    {"double power", [] { enemyspeed = 5.53f; frame = frame - frame % 20; }},
    {"double power", [] { enemyspeed = 5.51f; frame = frame - frame % 20 + 5; }},
    {"double power", [] { enemyspeed = 5.55f; frame = frame - frame % 20 + 8; }},
};
const int stagingCount = sizeof stagings / sizeof stagings[0];

void writeState(const char *label, long tick, int elapsedMs)
{
    std::printf("state %s %ld %d\n", label, tick, elapsedMs);
    writeGameStateBits(stdout);
    std::printf("end\n");
}

// The staging's state written, and the game's own state as it was again.
void writeStaged(const Staging &staging, long tick, int elapsedMs)
{
    const float saved[] = {enemyspeed, planetx, planety, planetx2, planety2, planetx3, planety3};
    const int savedFrame = frame;
    staging.stage();
    writeState(staging.label, tick, elapsedMs);
    enemyspeed = saved[0];
    planetx = saved[1];
    planety = saved[2];
    planetx2 = saved[3];
    planety2 = saved[4];
    planetx3 = saved[5];
    planety3 = saved[6];
    frame = savedFrame;
}

} // namespace

int main(int argc, char **argv)
{
    long ticks = 1000000;
    if (argc == 3 && std::strcmp(argv[1], "--ticks") == 0)
        ticks = std::strtol(argv[2], nullptr, 10);

    releaseAllKeys();
    startTracePlayer(1);
    for (long t = 1; t <= ticks; t++) {
        const int elapsedMs = playTraceTick();
        tick();
        for (Kind &kind : kinds) {
            if (kind.taken == kind.wanted || (kind.taken > 0 && t - kind.lastTick < spacing) || !kind.shows())
                continue;
            writeState(kind.label, t, elapsedMs);
            if (kind.staged && kind.taken < stagingCount)
                writeStaged(stagings[kind.taken], t, elapsedMs);
            kind.taken++;
            kind.lastTick = t;
        }
        drawFrame(elapsedMs);
    }
    for (const Kind &kind : kinds)
        std::fprintf(stderr, "frame_states: %d of %d %s\n", kind.taken, kind.wanted, kind.label);
    return 0;
}
