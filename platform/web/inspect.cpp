// What the page's tests read of the game while it runs: the ship's place and
// the game's clock as the game last read it. Exported to the page's script as
// Module._webShipX() and so on.
#include <emscripten/emscripten.h>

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
}
