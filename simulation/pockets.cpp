#include "simulation/pockets.h"

#include <cmath>

#include "core/game_state.h"
#include "core/numeric.h"
#include "simulation/board_geometry.h"
#include "simulation/geometry.h"

struct Pocket {
    BoardPoint centre;
    int *hitCount; // pots taken in a row
};

static const Pocket pockets[] = {
    {leftPocket, &pocketLeftHitCount},
    {rightPocket, &pocketRightHitCount},
    {topPocket, &pocketTopHitCount},
};

// A shot leaves at speed 0.006; a single rebound brings it below this.
bool discAtShotSpeed()
{
    return std::pow(discxo, 2) + std::pow(discyo, 2) > 0.00003;
}

// A pocket that has taken two pots in a row refuses the disc until another
// pocket has taken one; the ship must touch the disc again between pots.
static bool takes(const Pocket &pocket)
{
    return *pocket.hitCount <= 1 && pottable && takingShot
        && std::pow(pocket.centre.x - discx, 2) + std::pow(pocket.centre.y - discy, 2) < 0.001736111111111111;
}

static void pot(const Pocket &pocket)
{
    *pocket.hitCount = *pocket.hitCount + 1;
    for (const Pocket &other : pockets)
        if (&other != &pocket)
            *other.hitCount = 0;
    inPocket = truncToInt(100 / double(gamespeed));
    booster = double(booster) + 50;
    hit = hit + 1;
    pottable = false;
    discx = pocket.centre.x;
    discy = pocket.centre.y;
}

void potDisc()
{
    takingShot = discAtShotSpeed();
    for (const Pocket &pocket : pockets)
        if (takes(pocket))
            pot(pocket);
}

void pushShipFromPockets()
{
    for (const Pocket &pocket : pockets) {
        if (!(std::pow(pocket.centre.x - shipx, 2) + std::pow(pocket.centre.y - shipy, 2) < 0.0625))
            continue;
        const float d = getDistance(shipx, shipy, float(pocket.centre.x), float(pocket.centre.y));
        // A ship exactly on the centre has no direction to be pushed in.
        if (d == 0)
            continue;
        shipxthrust = double(shipxthrust) - (pocket.centre.x - double(shipx)) / std::pow(d, 3) / 200000 * gamespeed;
        shipythrust = double(shipythrust) - (pocket.centre.y - double(shipy)) / std::pow(d, 3) / 200000 * gamespeed;
    }
}
