// The keys a player holds come from several sources at once: the keyboard,
// and the gamepads (on the page also its touch controls). Each source holds
// and lets go of the game's keys on its own; a key is held while any source
// holds it, so that a pad letting go of thrust leaves the keyboard's thrust
// held, and the other way round.
//
// Sources are numbered: the keyboard 0, the page's touch controls 1 to 15,
// the gamepads 16 to 31.
#ifndef MOLLIBEK_CONTROLS_KEY_SOURCES_H
#define MOLLIBEK_CONTROLS_KEY_SOURCES_H

const int keyboardSource = 0;
const int firstPadSource = 16;
const int keySourceCount = 32;

// Every hold reaches the game's key-down, as a key's repeats do; the game's
// key-up comes when the last source lets go.
void holdKey(int source, unsigned char key);
void releaseKey(int source, unsigned char key);
// Whether this source holds the key.
bool sourceHoldsKey(int source, unsigned char key);
// Forgets every source's holds without telling the game.
void forgetKeySources();

// The keyboard as a source, in the shape of the toolkit's key callbacks.
void keyboardHolds(unsigned char key, int x, int y);
void keyboardReleases(unsigned char key, int x, int y);

// Where the keys go: the game's key callbacks unless a platform puts
// something between (the page holds a quick press through a tick).
void sendKeysTo(void (*down)(unsigned char key), void (*up)(unsigned char key));

#endif
