// The pads are read from the toolkit's loop, on a timer: the toolkit runs its
// timers between its idle callbacks, each a tick of the game, so a tick runs
// between any two readings, and a quick press held until the next reading is
// seen by one.
//
// The pads play whether or not the game's window has the keyboard focus, as
// on the page: a pad drives nothing else on a desktop, the game never pauses,
// and a player on the sofa whose focus went to a notification or another
// screen can still play.
#include "core/gamepads.h"

#include <GL/glut.h>

#include "platform/sdl/pad_keys.h"

// Well within a frame at 240 frames a second.
const unsigned int readingIntervalMs = 2;

static void readOnTimer(int)
{
    readGamepads();
    glutTimerFunc(readingIntervalMs, readOnTimer, 0);
}

void listenForGamepads()
{
    if (startPadInput())
        glutTimerFunc(readingIntervalMs, readOnTimer, 0);
}
