#include "core/gamepads.h"

// The game without its gamepads, for startup_bench to measure the pads'
// part of the start-up against.
void listenForGamepads()
{
}
