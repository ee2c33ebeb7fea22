// The three pockets at the middles of the board's left, right and top edges:
// they take a disc shot into them and push the ship away.
#ifndef MOLLIBEK_SIMULATION_POCKETS_H
#define MOLLIBEK_SIMULATION_POCKETS_H

// Whether the disc moves fast enough to be potted: at the speed of a shot,
// not yet slowed by a rebound. The pockets light up while it does.
bool discAtShotSpeed();

// Works out whether the disc moves at shot speed, then pots it in the first
// pocket, left, right or top, that takes it.
void potDisc();

// Each pocket pushes a ship within 0.25 of its centre straight away from it.
void pushShipFromPockets();

#endif
