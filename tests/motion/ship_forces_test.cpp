#include <string>

#include "simulation/motion.h"
#include "tests/support/fresh_game.h"

namespace {

struct PushCase {
    const char *name;
    bool aiming;
    bool lost;
};

const PushCase pushCases[] = {
    {"Loose", false, false},
    {"Aiming", true, false},
    {"Lost", false, true},
};

using EnemyPushTest = InPlayCases<PushCase>;

TEST_P(EnemyPushTest, EnemyStraightBelowPushesTheShipUp)
{
    shipAim = GetParam().aiming;
    gameover = GetParam().lost;
    shipx = 0;
    shipy = 0.2f;
    enemyx = 0;
    enemyy = -0.5f;
    moveObjects();
    // 0.7 / 0.7^3 / 1000000, worked out in double: in float it would come
    // out one step lower, 2.0408163e-06.
    EXPECT_EQ(shipythrust, 2.0408165e-06f);
    EXPECT_EQ(shipxthrust, 0);
}

INSTANTIATE_TEST_SUITE_P(States, EnemyPushTest, ::testing::ValuesIn(pushCases),
                         [](const auto &info) { return std::string(info.param.name); });

using ShipForces = InPlay;

// The push measures the offset from where the ship has just moved to, but
// divides by the distance from the start of the tick.
TEST_F(ShipForces, PushUsesTheMovedShipAndTheStartDistance)
{
    gamespeed = 1.37f;
    shipx = 0;
    shipy = 0.2f;
    shipythrust = 0.01f;
    enemyx = 0;
    enemyy = -0.3f;
    moveObjects();
    // Moved by 0.01 * 1.37 to 0.2137, 0.5137 above the enemy, 0.5 at the
    // start: 0.5137 / 0.5^3 / 1000000 * 1.37 = 0.00000563. Over the moved
    // distance the push would be 0.00000519.
    EXPECT_EQ(shipy, 0.2137f);
    EXPECT_EQ(shipythrust, 0.01000563f);
}

// The ship slides from the centre with equal velocities along x and y; the
// enemy waits where the ship lands, so its push has no offset to act on.
void slideFromTheCentre(float speed)
{
    gamespeed = speed;
    shipx = 0;
    shipy = 0;
    shipxthrust = 0.001f;
    shipythrust = 0.001f;
    enemyx = double(0.001f) * speed;
    enemyy = enemyx;
}

struct FrictionCase {
    const char *name;
    float gamespeed;
    float xthrust; // 0.001 / 1.002^gamespeed
};

using FrictionTest = InPlayCases<FrictionCase>;

TEST_P(FrictionTest, SlowsTheSidewaysMotionOnly)
{
    slideFromTheCentre(GetParam().gamespeed);
    moveObjects();
    EXPECT_EQ(shipxthrust, GetParam().xthrust);
    EXPECT_EQ(shipythrust, 0.001f);
}

// At the reference pace the share kept is 1 / 1.002, worked out in double;
// in float the velocity would come out one step higher, 0.0009980041.
const FrictionCase frictionCases[] = {
    {"ReferencePace", 1, 0.000998004f},
    {"SlowFrames", 2.5f, 0.0009950175f},
    {"FastFrames", 0.37f, 0.000999261f},
};

INSTANTIATE_TEST_SUITE_P(Paces, FrictionTest, ::testing::ValuesIn(frictionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShipForces, NoFrictionWhileAiming)
{
    shipAim = true;
    shipx = 0;
    shipy = 0.2f;
    shipxthrust = 0.001f;
    enemyx = 0;
    enemyy = -0.7f;
    moveObjects();
    EXPECT_EQ(shipxthrust, 0.001f);
}

}
