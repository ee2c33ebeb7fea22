#include "simulation/arena_boundary.h"

#include "core/game_state.h"
#include "core/numeric.h"
#include "simulation/board_geometry.h"

// A centre exactly on a line is still on the board.
static bool offBoard(double x, double y)
{
    return (-boardEdgeReach < y && y < boardEdgeReach && (x < -1 || x > 1))
        || (-boardEdgeReach < x && x < boardEdgeReach && y > 1)
        || (-boardBottomReach < x && x < boardBottomReach && y < boardBottom)
        || (x < -boardEdgeReach && y > boardEdgeReach && (1 - y) + x < topLeftCornerCut)
        || (x > boardEdgeReach && y > boardEdgeReach && (1 - x) + (1 - y) < topRightCornerCut)
        || (x < -boardBottomReach && y < -boardEdgeReach && x + y < bottomLeftCornerCut)
        || (x > boardBottomReach && y < -boardEdgeReach && (1 - x) + y < bottomRightCornerCut);
}

void loseShipOffBoard()
{
    if (offBoard(shipx, shipy))
        gameover = true;
}

void settleLossFlags()
{
    warning = false;
    // A loss left over from an earlier tick is withdrawn too: a lost ship
    // that drifts onto the disc is saved.
    if (gameover && shipAim) {
        gameover = false;
        warning = true;
    }
    if (gameover && !gameoverStart) {
        gameOverCountDown = truncToInt(1000 / double(gamespeed));
        gameoverStart = true;
    }
}
