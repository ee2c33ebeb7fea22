// The levels (enemyspeed) at which the three background planets pass by:
// each drifts, and is drawn, only while the level lies strictly inside its
// range, and the ranges do not overlap, so at most one planet passes at a
// time.
#ifndef MOLLIBEK_SIMULATION_PLANET_LEVELS_H
#define MOLLIBEK_SIMULATION_PLANET_LEVELS_H

struct LevelRange {
    double lowest, highest;
};

// The first planet starts to drift before it is drawn: while the level
// grows from 2.5 to 2.6 (500 reference ticks at the least, as the level
// stands still while the ship aims, but the planets drift on) it moves
// unseen from its start at (-2.5, -2.85) by half a unit or more on each
// axis, and so comes into view nearer the board. The other two are drawn
// for exactly as long as they drift.
const LevelRange firstPlanetDriftLevels = {2.5, 3.6};
const LevelRange firstPlanetDrawnLevels = {2.6, 3.6};
const LevelRange secondPlanetLevels = {5.4, 6.5};
const LevelRange thirdPlanetLevels = {8, 9.2};

#endif
