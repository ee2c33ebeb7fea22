#include "pictures/board_plan.h"

#include "simulation/board_geometry.h"

static Point fromWorld(BoardPoint p)
{
    return {(p.x + 1) * 256, (1 - p.y) * 256};
}

// Clockwise from the top edge's left end. Each corner's diagonal is the line
// x + y = sum or x - y = difference that the game's test of the corner
// gives. The bottom right diagonal meets the right edge at that edge's end,
// so that corner takes no step.
Polygon boardOutline()
{
    const double topLeftDifference = topLeftCornerCut - 1;
    const double topRightSum = 2 - topRightCornerCut;
    const double bottomLeftSum = bottomLeftCornerCut;
    const double bottomRightDifference = 1 - bottomRightCornerCut;
    const double reach = boardEdgeReach, bottomReach = boardBottomReach;
    const BoardPoint corners[] = {
        {-reach, 1},
        {reach, 1},
        {reach, topRightSum - reach},
        {topRightSum - reach, reach},
        {1, reach},
        {1, 1 - bottomRightDifference},
        {bottomReach, bottomReach - bottomRightDifference},
        {bottomReach, boardBottom},
        {-bottomReach, boardBottom},
        {-bottomReach, bottomLeftSum + bottomReach},
        {bottomLeftSum + reach, -reach},
        {-1, -reach},
        {-1, reach},
        {topLeftDifference + reach, reach},
        {-reach, -reach - topLeftDifference},
    };
    Polygon outline;
    for (BoardPoint c : corners)
        outline.corners.push_back(fromWorld(c));
    return outline;
}

std::array<Point, 3> pocketCentres()
{
    return {fromWorld(leftPocket), fromWorld(rightPocket), fromWorld(topPocket)};
}
