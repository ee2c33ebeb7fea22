#include "core/gamepads.h"

// The page reads its gamepads in its own script (gamepad.js).
void listenForGamepads()
{
}
