#include "simulation/geometry.h"
#include "simulation/motion.h"
#include "tests/support/fresh_game.h"

namespace {

using EnemyMotion = InPlay;

// From the start of a game (ship below the disc, enemy above it, level 1) the
// enemy steps a thousandth toward the ship, to 0.499, and the disc between
// them pushes it back by a little more: 0.499 / 0.499^3 * (1.0002 / 2) / 2000
// = 0.00100423. Chase at the level before the growth, push at the level
// after it: the other way round it would end at 0.500004 or 0.50000405.
TEST_F(EnemyMotion, DiscKeepsTheEnemyOffAgainstItsChase)
{
    moveObjects();
    EXPECT_EQ(enemyx, 0);
    EXPECT_EQ(enemyy, 0.50000423f);
    EXPECT_EQ(enemyspeed, 1.0002f);
    EXPECT_EQ(enemyangle, 1);
}

TEST_F(EnemyMotion, AfterALossTheEnemyChasesButTheLevelStays)
{
    gameover = true;
    enemyspeed = 2;
    discx = 3;
    discy = 3;
    moveObjects();
    EXPECT_EQ(enemyspeed, 2);
    EXPECT_EQ(enemyangle, 2);
    EXPECT_LT(getDistance(shipx, shipy, enemyx, enemyy), 1.0f);
}

TEST_F(EnemyMotion, EnemyAndLevelStandStillWhileAiming)
{
    shipAim = true;
    enemyspeed = 2;
    enemyangle = 30;
    moveObjects();
    EXPECT_EQ(enemyx, 0);
    EXPECT_EQ(enemyy, 0.5f);
    EXPECT_EQ(enemyangle, 30);
    EXPECT_EQ(enemyspeed, 2);
}

}
