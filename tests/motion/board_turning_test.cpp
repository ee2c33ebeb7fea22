/*
 * Checks how one call of moveObjects turns the board and carries the ship. The rotation is taken
 * from the swing phase prs before the phase advances by 0.01. The turn rotd is that rotation less
 * the previous one, roto. A ship off the centre moves along the arc of that turn. Expected values
 * are worked in double and rounded to float.
 */
#include <cmath>
#include <string>

#include "simulation/geometry.h"
#include "simulation/motion.h"
#include "tests/support/fresh_game.h"

namespace {

// The expected rotation is 1440 * sin^2(phase): at 30 degrees sin^2 is 0.25, so 360.
struct SwingCase {
    float phase;
    float rotation;
};

// Four turns at the top of the swing, once every 180 degrees of phase.
const SwingCase swingCases[] = {{0, 0}, {30, 360}, {45, 720}, {90, 1440}};

using BoardSwingTest = InPlayCases<SwingCase>;

TEST_P(BoardSwingTest, RotationComesFromThePhaseBeforeItAdvances)
{
    const SwingCase &c = GetParam();
    prs = c.phase;
    moveObjects();
    // rotd equals the whole rotation because roto is 0 on a fresh board; roto then keeps this
    // tick's rotation for the next tick.
    EXPECT_EQ(platformRotation, c.rotation);
    EXPECT_EQ(rotd, c.rotation);
    EXPECT_EQ(roto, c.rotation);
    EXPECT_EQ(prs, float(double(c.phase) + double(0.01f)));
}

INSTANTIATE_TEST_SUITE_P(Phases, BoardSwingTest, ::testing::ValuesIn(swingCases),
                         [](const auto &info) { return "Phase" + std::to_string(int(info.param.phase)); });

using BoardTurning = InPlay;

// Worked in double like the game, then rounded to float on return.
float rotationAt(float phase)
{
    return 1440 * std::pow(std::sin(double(phase) * deg), 2);
}

TEST_F(BoardTurning, NextTickTurnsByThePhaseAdvanceOfThisOne)
{
    prs = 30;
    moveObjects();
    const float advanced = prs;
    // The first tick turns to 360; the second turns to the rotation of the advanced phase, so rotd
    // is that rotation less 360.
    moveObjects();
    EXPECT_EQ(platformRotation, rotationAt(advanced));
    EXPECT_EQ(rotd, float(double(rotationAt(advanced)) - 360));
    EXPECT_GT(rotd, 0);
}

TEST_F(BoardTurning, RotationIsWorkedOutInDouble)
{
    prs = 10.01f;
    const float sine = std::sin(prs * deg);
    const float inFloat = 1440.0f * (sine * sine);
    // This makes sure the check can tell the two apart: at this phase, float and double give
    // different rotations.
    ASSERT_NE(inFloat, rotationAt(prs));
    moveObjects();
    EXPECT_EQ(platformRotation, rotationAt(10.01f));
}

TEST_F(BoardTurning, FirstTickAfterResetDoesNotCarryTheShip)
{
    moveObjects();
    EXPECT_EQ(rotd, 0);
    EXPECT_EQ(shipx, 0);
    EXPECT_EQ(shipy, -0.5f);
}

// The catch stops the phase, but the board still makes the turn that the
// tick of the catch set up; after that it stands until the shot.
TEST_F(BoardTurning, PhaseStandsStillWhileAimingAfterOneLastTurn)
{
    prs = 30;
    moveObjects();
    const float caught = prs;
    shipAim = true;
    // The disc motion tests show that a held disc in a pocket keeps disc and ship still, so any
    // change in shipx here comes from the board's carry.
    inPocket = 5;
    const float shipxAtCatch = shipx;

    moveObjects();
    EXPECT_EQ(prs, caught);
    EXPECT_EQ(rotd, float(double(rotationAt(caught)) - 360));
    EXPECT_NE(shipx, shipxAtCatch);

    const float carriedX = shipx, carriedY = shipy;
    moveObjects();
    EXPECT_EQ(prs, caught);
    EXPECT_EQ(rotd, 0);
    EXPECT_EQ(shipx, carriedX);
    EXPECT_EQ(shipy, carriedY);
}

struct CarryCase {
    const char *name;
    float previousRotation;
    double sense;
};

// The board stands at 0 degrees; the previous rotation sets this tick's turn.
const CarryCase carryCases[] = {
    {"GrowingRotationCarriesClockwise", -1, 1},
    {"ShrinkingRotationCarriesCounterClockwise", 1, -1},
};

using CarryTest = InPlayCases<CarryCase>;

TEST_P(CarryTest, ShipAboveTheCentreMovesAlongTheArcOfTheTurn)
{
    const CarryCase &c = GetParam();
    roto = c.previousRotation;
    shipx = 0;
    shipy = 0.5f;
    // The ship takes the enemy's starting place, so the enemy is moved well below.
    enemyy = -0.9f;
    moveObjects();

    // The ship is at 0 degrees from the centre, so phi is a quarter turn, 90 degrees: sin(phi) is
    // 1 and x moves by 0.5 * deg * rotd, about 0.0087, while y stays at 0.5.
    const float phi = 90 * double(deg);
    EXPECT_EQ(rotd, c.sense);
    EXPECT_EQ(shipx, float(0.5 * std::sin(double(phi)) * deg * c.sense));
    EXPECT_NEAR(shipx, c.sense * 0.5 * deg, 1e-9);
    EXPECT_EQ(shipy, 0.5f);
    EXPECT_EQ(camx, shipx);
    EXPECT_EQ(camy, shipy);
}

INSTANTIATE_TEST_SUITE_P(Turns, CarryTest, ::testing::ValuesIn(carryCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardTurning, CarryTakesTheRadiusAgainWithTheNewX)
{
    shipx = 0.04f;
    shipy = 0.06f;
    enemyy = -0.9f;
    prs = 30;
    roto = 350;
    // Phase 30 gives 360 against roto 350, so rotd is 10. The carry moves x first and then
    // measures the radius again from the new x for y; both ways are worked out, and they must
    // differ.
    const float phi = (double(getAngle(0, 0, 0.04f, 0.06f)) + 90) * deg;
    const float x = double(0.04f) + double(getDistance(0, 0, 0.04f, 0.06f)) * std::sin(double(phi)) * deg * 10;
    const float y = double(0.06f) + double(getDistance(0, 0, x, 0.06f)) * std::cos(double(phi)) * deg * 10;
    const float yFromOldRadius = double(0.06f) + double(getDistance(0, 0, 0.04f, 0.06f)) * std::cos(double(phi)) * deg * 10;
    ASSERT_NE(y, yFromOldRadius);

    moveObjects();
    EXPECT_EQ(rotd, 10);
    EXPECT_EQ(shipx, x);
    EXPECT_EQ(shipy, y);
}

}
