// What the page's tests read of the game while it runs: the ship's place,
// the game's clock as the game last read it, and whether the game's key table
// holds a key. Exported to the page's script as Module._webShipX() and so on.
#include <emscripten/emscripten.h>

#include "controls/keyboard.h"
#include "core/game_state.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE double webShipX()
{
    return shipx;
}

EMSCRIPTEN_KEEPALIVE double webShipY()
{
    return shipy;
}

EMSCRIPTEN_KEEPALIVE int webElapsedMs()
{
    return mytime;
}

// 1 while the game holds the key with this character, else 0.
EMSCRIPTEN_KEEPALIVE int webKeyHeld(int c)
{
    return c >= 0 && c < 256 && keyHeld(static_cast<unsigned char>(c)) ? 1 : 0;
}
}
