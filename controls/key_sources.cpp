/*
 * Merges the key holds of up to 32 sources. Each character has a bitmask with one bit per source
 * that holds it. Every hold is passed on to keyGoesDown, but keyGoesUp is called only when the
 * last bit clears. sendKeysTo can redirect both calls from the game's own key handlers.
 */
#include "controls/key_sources.h"

#include <cstdint>

#include "controls/keyboard.h"

// For each character, one bit for each source that holds it.
static std::uint32_t holders[256];

static void gameKeyDown(unsigned char key)
{
    keyboard(key, 0, 0);
}

static void gameKeyUp(unsigned char key)
{
    keyboardUp(key, 0, 0);
}

static void (*keyGoesDown)(unsigned char key) = gameKeyDown;
static void (*keyGoesUp)(unsigned char key) = gameKeyUp;

// The source must be 0 to 31, since the shift has to fit the 32-bit mask.
static std::uint32_t bitOf(int source)
{
    return std::uint32_t(1) << source;
}

void holdKey(int source, unsigned char key)
{
    holders[key] |= bitOf(source);
    keyGoesDown(key);
}

void releaseKey(int source, unsigned char key)
{
    holders[key] &= ~bitOf(source);
    // If the keyboard (bit 0) and pad 16 hold 'i', the mask is 0x10001. When the pad lets go it
    // becomes 0x1, so no key-up is sent.
    if (holders[key] == 0)
        keyGoesUp(key);
}

bool sourceHoldsKey(int source, unsigned char key)
{
    return (holders[key] & bitOf(source)) != 0;
}

void forgetKeySources()
{
    for (std::uint32_t &sources : holders)
        sources = 0;
}

void keyboardHolds(unsigned char key, int, int)
{
    holdKey(keyboardSource, key);
}

void keyboardReleases(unsigned char key, int, int)
{
    releaseKey(keyboardSource, key);
}

void sendKeysTo(void (*down)(unsigned char key), void (*up)(unsigned char key))
{
    keyGoesDown = down;
    keyGoesUp = up;
}
