// The gamepads hold the game's keys, as the keyboard does.
#ifndef MOLLIBEK_CORE_GAMEPADS_H
#define MOLLIBEK_CORE_GAMEPADS_H

// Called once, after the window is created. Without a pad, or where pads
// cannot be read, the game plays on its keyboard alone and says nothing.
void listenForGamepads();

#endif
