// Gamepads through SDL's game controller API, which gives every common pad
// (Xbox, PlayStation, Switch, a handheld's built-in controls) the same
// layout, buttons named by their place: A is the bottom face button whatever
// its label says. Each pad holds the game's keys as a key source of its own:
//   A                                       space: start, shoot
//   d-pad left, right; the left stick's x
//   beyond half its range either way        j, l: turn
//   d-pad up; the right trigger beyond half i: thrust
//   B, right shoulder                       o: boost
//   X                                       k: turn about
// The page's pads (platform/web/gamepad.js) hold the same keys.
#ifndef MOLLIBEK_PLATFORM_SDL_PAD_KEYS_H
#define MOLLIBEK_PLATFORM_SDL_PAD_KEYS_H

// Starts SDL's game controller part alone (no window or video of SDL's), and
// without SDL's signal handlers; false where it cannot start.
bool startPadInput();

// Reads what the pads did since the last reading: pads plugged in and pulled
// out, buttons and sticks. A button pressed and let go since the last
// reading holds its key until the next one, so that a tick in between sees it.
void readGamepads();

#endif
