#include <cmath>
#include <string>

#include "simulation/geometry.h"
#include "simulation/motion.h"
#include "tests/support/fresh_game.h"

namespace {

// Where one tick leaves disc and ship. The tangent is a quarter turn past the
// direction from the disc up to the ship: pi/2, pointing right. Each steps
// r * deg * 0.5 * sense * pace along it, r = 0.05: 0.00043633 at the
// reference pace, the ship a little more since the disc has moved away.
struct OrbitCase {
    const char *name;
    int sense;
    float pace;
    float discx, discy;
    float shipx;
};

const OrbitCase orbitCases[] = {
    {"CounterClockwise", 1, 1, 0.0004363323f, -1.9073418e-11f, -0.00043634893f},
    {"Clockwise", -1, 1, -0.0004363323f, 1.9073418e-11f, 0.00043634893f},
    {"CounterClockwiseAtFastFrames", 1, 0.6f, 0.0002617994f, -1.1443772e-11f, -0.00026180298f},
    {"ClockwiseAtSlowFrames", -1, 1.37f, -0.0005977753f, 2.6131455e-11f, 0.000597818f},
};

using AimingOrbitTest = InPlayCases<OrbitCase>;

// The disc at the centre, the ship just above it.
TEST_P(AimingOrbitTest, ShipAndDiscStepAroundEachOther)
{
    const OrbitCase &c = GetParam();
    shipAim = true;
    shipAimRotDirection = c.sense;
    gamespeed = c.pace;
    shipy = 0.05f;

    moveObjects();
    EXPECT_EQ(shipAngleFromDisc, 1.5707964f);
    EXPECT_EQ(discx, c.discx);
    EXPECT_EQ(discy, c.discy);
    EXPECT_EQ(shipx, c.shipx);
    EXPECT_EQ(shipy, 0.05f);
    EXPECT_EQ(shipangle, 180);

    // Counter-clockwise the disc goes right and the ship left, each by about
    // half a degree of arc at the distance 0.05, which the straight steps
    // stretch.
    const double halfArc = 0.05 * 0.5 * deg * c.pace;
    EXPECT_NEAR(discx, c.sense * halfArc, 1e-4 * halfArc);
    EXPECT_NEAR(shipx, -c.sense * halfArc, 1e-4 * halfArc);
    EXPECT_NEAR(getDistance(discx, discy, shipx, shipy),
                0.05 * std::sqrt(1 + std::pow(double(deg) * c.pace, 2)), 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Senses, AimingOrbitTest, ::testing::ValuesIn(orbitCases),
                         [](const auto &info) { return std::string(info.param.name); });

using AimingOrbit = InPlay;

// A degree per tick: after a quarter of a turn the ship is beside the disc.
TEST_F(AimingOrbit, LineFromDiscToShipTurnsADegreePerTick)
{
    shipAim = true;
    shipy = 0.05f;
    for (int tick = 0; tick < 90; tick++)
        moveObjects();
    EXPECT_NEAR(getAngle(discx, discy, shipx, shipy), 270, 0.5);

    SetUp();
    shipAim = true;
    shipAimRotDirection = -1;
    shipy = 0.05f;
    for (int tick = 0; tick < 90; tick++)
        moveObjects();
    EXPECT_NEAR(getAngle(discx, discy, shipx, shipy), 90, 0.5);
}

TEST_F(AimingOrbit, DistanceGrowsEveryTick)
{
    shipAim = true;
    shipy = 0.05f;
    float last = 0.05f;
    for (int tick = 0; tick < 360; tick++) {
        moveObjects();
        const float now = getDistance(discx, discy, shipx, shipy);
        ASSERT_GT(now, last) << "tick " << tick;
        last = now;
    }
    // Nothing holds the ship to the distance of the catch: a whole turn
    // leaves it some five per cent farther out.
    EXPECT_NEAR(last / 0.05, 1.05, 0.01);
}

}
