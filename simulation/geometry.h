// Plane geometry on the game's points, in the game's angle convention.
#ifndef MOLLIBEK_SIMULATION_GEOMETRY_H
#define MOLLIBEK_SIMULATION_GEOMETRY_H

// Direction from (x1, y1) to (x2, y2), degrees from -90 to 270.
float getAngle(float x1, float y1, float x2, float y2);
float getDistance(float x1, float y1, float x2, float y2);
// The game's own absolute value: -0 stays -0, where std::fabs gives +0. The
// disc's rebounds take it of a velocity that may be zero, and with
// std::fabs the tick trace parts at tick 80143, where a resting disc's
// velocity comes out as -0 in place of +0.
float myfabs(float x);

#endif
