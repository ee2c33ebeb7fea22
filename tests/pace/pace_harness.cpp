#include "pace_harness.h"

#include "controls/keyboard.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/tick.h"
#include "tests/support/fresh_program.h"

namespace {

// Keys held over spans of play, in seconds from the press of the space bar:
// turn right and back, turn about twice, thrust, boost and thrust up to the
// disc and catch it, circle it, reverse the circling, and shoot it half a
// second before the end, so that it ends in flight. Every edge is a whole
// number of frames at 30, 60, 120 and 240 frames per second, so that each
// rate holds each key for the same time.
struct HeldKey {
    unsigned char key;
    double from, to;
};

const HeldKey script[] = {
    {' ', 0.0, 0.2},
    {'l', 0.3, 0.5},
    {'j', 0.5, 0.7},
    {'k', 0.8, 0.9},
    {'k', 1.0, 1.1},
    {'i', 1.2, 1.5},
    {'o', 1.5, 1.6},
    {'a', 1.6, 1.7},
    {'k', 5.0, 5.1},
    {' ', 9.5, 9.6},
};

bool scriptHolds(unsigned char key, double secondsIntoPlay)
{
    for (const HeldKey &k : script)
        if (k.key == key && secondsIntoPlay >= k.from && secondsIntoPlay < k.to)
            return true;
    return false;
}

void applyScript(double secondsIntoPlay)
{
    for (const HeldKey &k : script) {
        if (scriptHolds(k.key, secondsIntoPlay))
            keyboard(k.key, 0, 0);
        else
            keyboardUp(k.key, 0, 0);
    }
}

} // namespace

PaceOutcome playScriptedGame(double framesPerSecond, double secondsOfPlay)
{
    startFreshProgram();
    const double titleSeconds = 1;
    const double periodMs = 1000 / framesPerSecond;
    const int totalFrames = int((titleSeconds + secondsOfPlay) * framesPerSecond);

    double secondsHolding = 0;
    for (int n = 1; n <= totalFrames; ++n) {
        const double nowMs = n * periodMs;
        // A millisecond early, so that no frame falls exactly on an edge.
        applyScript((nowMs - 1) / 1000 - titleSeconds);
        // The tick moves everything as the ship held the disc or not before it.
        if (shipAim)
            secondsHolding += periodMs / 1000;
        tick();
        drawFrame(int(nowMs));
    }

    return {framesPerSecond, totalFrames, shipx, shipy, enemyx, enemyy, discx, discy, enemyspeed, secondsHolding,
            gameover};
}
