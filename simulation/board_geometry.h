// The board's shape and its pockets in world coordinates, read by the rules
// (the edge that loses the ship, the disc's rebounds, the pockets), by the
// scene and by the picture generator, which draws the board to match.
#ifndef MOLLIBEK_SIMULATION_BOARD_GEOMETRY_H
#define MOLLIBEK_SIMULATION_BOARD_GEOMETRY_H

// The board is an uneven octagon on the square from -1 to 1. Its straight
// edges are the square's left and right sides for |y| < boardEdgeReach, its
// top side for |x| < boardEdgeReach, and the line y = boardBottom for
// |x| < boardBottomReach.
const double boardEdgeReach = 0.344;
const double boardBottom = -0.8125;
const double boardBottomReach = 0.5156;

// A diagonal at 45 degrees cuts each corner: a point in the corner lies off
// the board where the sum beside each bound falls below it. Where a diagonal
// misses its neighbouring edge the outline takes a short step.
const double topLeftCornerCut = -0.3444;    // (1 - y) + x
const double topRightCornerCut = 0.6888;    // (1 - x) + (1 - y)
const double bottomLeftCornerCut = -1.3128; // x + y
const double bottomRightCornerCut = -0.344; // (1 - x) + y

struct BoardPoint {
    double x, y;
};

// The pockets' centres, at the middles of the left, right and top edges.
const double pocketReach = 0.9647;
const BoardPoint leftPocket = {-pocketReach, 0};
const BoardPoint rightPocket = {pocketReach, 0};
const BoardPoint topPocket = {0, pocketReach};

#endif
