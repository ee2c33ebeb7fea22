// The game's pictures, one function each, and the sprites that the title
// picture and the icon draw again at other sizes.
#ifndef MOLLIBEK_TOOLS_PICTURES_H
#define MOLLIBEK_TOOLS_PICTURES_H

#include <cstdint>

#include "pictures/canvas.h"
#include "pictures/geometry.h"

Canvas boardPicture();
Canvas platformPicture();
Canvas shipPicture();
Canvas discPicture();
Canvas enemyPicture();
Canvas exhaustPicture();
Canvas pocketPicture();
Canvas starsPicture();
Canvas smallPlanetPicture();
Canvas bigPlanetPicture();
Canvas titlePicture();

// Sprites drawn on the square from -1 to 1 of a placement.
void drawShip(Canvas &canvas, const Placement &place);
void drawDisc(Canvas &canvas, const Placement &place);
void drawEnemy(Canvas &canvas, const Placement &place);
void drawExhaust(Canvas &canvas, const Placement &place);
// Sky with stars, seamless when the canvas is laid edge to edge.
void drawStarfield(Canvas &canvas, int starCount, std::uint64_t seed);

#endif
