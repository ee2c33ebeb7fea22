// The game as the program starts it: every variable at its start value (the
// kept ones too: the frame-rate measurement, the time scale 0, the corner
// walls' timers), no key held. The pictures stay loaded.
#ifndef MOLLIBEK_TESTS_SUPPORT_FRESH_PROGRAM_H
#define MOLLIBEK_TESTS_SUPPORT_FRESH_PROGRAM_H

#include "controls/keyboard.h"
#include "core/game_state.h"

inline void startFreshProgram()
{
    resetVars();
    releaseAllKeys();
    fps = 100;
    gamespeed = 0;
    timebase = -1;
    mytime = 0;
    myframe = 0;
    timeSinceLastReboundA = 0;
    timeSinceLastReboundB = 0;
    timeSinceLastReboundC = 0;
    timeSinceLastReboundD = 0;
}

#endif
