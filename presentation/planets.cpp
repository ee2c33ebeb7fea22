/*
 * Lists the three planets with their level ranges, positions read through pointers into the game
 * state, texture slots and half sizes. planetShows tests enemyspeed against one range.
 */
#include "presentation/planets.h"

#include "core/game_state.h"
#include "presentation/texture_table.h"

const Planet planets[planetCount] = {
    {firstPlanetDrawnLevels, &planetx, &planety, firstPlanetSlot, 0.25f},
    {secondPlanetLevels, &planetx2, &planety2, bigPlanetSlot, 0.5f},
    {thirdPlanetLevels, &planetx3, &planety3, bigPlanetSlot, 1},
};

bool planetShows(int planet)
{
    return double(enemyspeed) > planets[planet].levels.lowest
        && double(enemyspeed) < planets[planet].levels.highest;
}
