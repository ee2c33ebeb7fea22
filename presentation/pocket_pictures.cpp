/*
 * Picks a pocket's slot. A pocket hit twice shows as full; otherwise a lit pocket shows a resting
 * disc or plain lit, and an unlit one shows the rest picture.
 */
#include "presentation/pocket_pictures.h"

#include "core/game_state.h"
#include "presentation/blink.h"
#include "presentation/texture_table.h"
#include "simulation/pockets.h"

bool pocketsLit()
{
    return (shipAim && blinkShows(40000, 20000))
        || discAtShotSpeed();
}

static int pocketBaseSlot()
{
    if (!pocketsLit())
        return pocketRestSlot;
    return inPocket != 0 ? pocketRestingDiscSlot : pocketLitSlot;
}

int pocketSlot(int hitCount)
{
    return hitCount == 2 ? pocketFullSlot : pocketBaseSlot();
}
