/*
 * Exercises potDisc and pushShipFromPockets for the three pockets, whose centres lie on the axes
 * at 0.9647 from the origin. A pot needs four things: the disc within a 24th of a centre, pottable
 * set by a touch, speed at shot pace, and fewer than two pots in a row in that pocket. A pot then
 * snaps the disc onto the centre, keeps its velocity and counts the pocket. It also zeroes the
 * other pockets' counts, raises hit, sets booster to 250 and inPocket to 100 / gamespeed, and
 * clears pottable. The push changes the ship's thrust only within a quarter of a centre.
 */
#include <climits>
#include <cmath>

#include "simulation/pockets.h"
#include "tests/support/fresh_game.h"

namespace {

// Keeps a pointer to the pocket's own global hit count, so one table can name which counter a case
// sets and reads.
struct PocketPlace {
    const char *name;
    double x, y;
    int *hitCount;
};

const PocketPlace left = {"left", -0.9647, 0, &pocketLeftHitCount};
const PocketPlace right = {"right", 0.9647, 0, &pocketRightHitCount};
const PocketPlace top = {"top", 0, 0.9647, &pocketTopHitCount};

class Potting : public InPlay {
protected:
    // A disc shot at speed 0.006 straight at the pocket's centre, `away`
    // short of it, after a touch by the ship.
    void shootAt(const PocketPlace &pocket, double away)
    {
        // The unit direction from the origin to the centre: the disc starts on that line, away
        // short of the centre, and moves along it at 0.006 a tick.
        const double length = std::hypot(pocket.x, pocket.y);
        discx = pocket.x - away * pocket.x / length;
        discy = pocket.y - away * pocket.y / length;
        discxo = 0.006 * pocket.x / length;
        discyo = 0.006 * pocket.y / length;
        pottable = true;
    }

    // A refused pot leaves hit, the fixture's booster of 200 and inPocket as they were, and does
    // not move the disc.
    void expectNoPot(float x, float y)
    {
        EXPECT_EQ(hit, 0);
        EXPECT_EQ(booster, 200);
        EXPECT_EQ(inPocket, 0);
        EXPECT_EQ(discx, x);
        EXPECT_EQ(discy, y);
    }
};

// inPocket is 100 / gamespeed truncated: 1.5 gives 66.7 and so 66, 0.75 gives 133, and 0 gives
// INT_MAX.
TEST_F(Potting, DiscAtShotSpeedIsPotted)
{
    const struct {
        const PocketPlace &pocket;
        float gamespeed;
        int inPocket;
    } cases[] = {
        {right, 1, 100}, {right, 1.5f, 66}, {right, 0.75f, 133},
        {left, 1, 100}, {top, 1, 100}, {top, 0, INT_MAX},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pocket.name << " pocket, gamespeed " << c.gamespeed);
        SetUp();
        gamespeed = c.gamespeed;
        // The other pockets start at 1 so that the sum check below shows potting reset them to 0.
        pocketLeftHitCount = 1;
        pocketRightHitCount = 1;
        pocketTopHitCount = 1;
        *c.pocket.hitCount = 0;
        shootAt(c.pocket, 0.03);
        const float vx = discxo;
        const float vy = discyo;
        potDisc();
        EXPECT_TRUE(takingShot);
        EXPECT_EQ(*c.pocket.hitCount, 1);
        EXPECT_EQ(pocketLeftHitCount + pocketRightHitCount + pocketTopHitCount, 1);
        EXPECT_EQ(inPocket, c.inPocket);
        EXPECT_EQ(booster, 250);
        EXPECT_EQ(hit, 1);
        EXPECT_FALSE(pottable);
        EXPECT_EQ(discx, float(c.pocket.x));
        EXPECT_EQ(discy, float(c.pocket.y));
        EXPECT_EQ(discxo, vx);
        EXPECT_EQ(discyo, vy);
    }
}

TEST_F(Potting, DiscWithinOneTwentyFourthOfTheCentre)
{
    // A 24th is 0.041667, which lies between these two distances.
    shootAt(right, 0.0416);
    potDisc();
    EXPECT_EQ(hit, 1);

    SetUp();
    shootAt(right, 0.0417);
    const float x = discx;
    potDisc();
    expectNoPot(x, 0);
}

// Each case breaks one condition; takingShot still follows the speed, so only the rebound case, at
// 0.006 / 1.4 = 0.0043, clears it.
TEST_F(Potting, NoPotWithoutTouchSpeedOrRoom)
{
    const struct {
        const char *why;
        bool pottable;
        float speed;
        int rightHitCount;
    } cases[] = {
        {"not touched since the last pot", false, 0.006f, 0},
        {"slowed by a rebound", true, 0.006f / 1.4f, 0},
        {"two pots in a row already", true, 0.006f, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        shootAt(right, 0.01);
        pottable = c.pottable;
        discxo = c.speed;
        pocketRightHitCount = c.rightHitCount;
        const float x = discx;
        potDisc();
        expectNoPot(x, 0);
        EXPECT_EQ(takingShot, c.speed == 0.006f);
        EXPECT_EQ(pocketRightHitCount, c.rightHitCount);
        EXPECT_EQ(pottable, c.pottable);
    }
}

// A second pot in the left pocket takes its count from 1 to 2 and shuts it, and the top count of 2
// goes back to 0; potting the top then reopens the left.
TEST_F(Potting, TwoInARowShutsAPocketAndOpensTheOthers)
{
    pocketLeftHitCount = 1;
    pocketRightHitCount = 0;
    pocketTopHitCount = 2;
    shootAt(left, 0.02);
    potDisc();
    EXPECT_EQ(pocketLeftHitCount, 2);
    EXPECT_EQ(pocketRightHitCount, 0);
    EXPECT_EQ(pocketTopHitCount, 0);

    // Touched again where it rests, the disc is refused by the full pocket.
    pottable = true;
    potDisc();
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(pocketLeftHitCount, 2);

    shootAt(top, 0.02);
    potDisc();
    EXPECT_EQ(hit, 2);
    EXPECT_EQ(pocketLeftHitCount, 0);
    EXPECT_EQ(pocketTopHitCount, 1);
}

// There is no SetUp between cases, so the flag is seen being set both ways by successive calls. It
// follows the speed's magnitude: (0.0039, 0.0039) is 0.005515 and counts, (0.0038, 0.0038) is
// 0.005374 and does not, so the threshold lies above 0.0054 and at most 0.0055.
TEST_F(Potting, ShotFlagFollowsTheSpeed)
{
    const struct {
        float vx, vy;
        bool takingShot;
    } cases[] = {
        {0.006f, 0, true}, {0, -0.006f, true}, {0.0055f, 0, true}, {0.0054f, 0, false},
        {0.0039f, 0.0039f, true}, {0.0038f, 0.0038f, false}, {0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "velocity (" << c.vx << ", " << c.vy << ")");
        discxo = c.vx;
        discyo = c.vy;
        potDisc();
        EXPECT_EQ(takingShot, c.takingShot);
    }
}

using PocketPush = InPlay;

// Within a quarter of a pocket's centre the ship's velocity gains the offset
// from the centre to the ship over the cube of its distance, / 200000 and
// times gamespeed: the push falls with the square of the distance.
TEST_F(PocketPush, PushesTheShipAwayFromTheCentre)
{
    const struct {
        const PocketPlace &pocket;
        float x, y, gamespeed;
        float xthrust, ythrust;
        float xthrustAfter, ythrustAfter;
    } cases[] = {
        // 0.2 right of the left centre: 0.2 / 0.2^3 / 200000 = 0.000125
        {left, -0.7647f, 0, 1, 0, 0, 0.00012500002f, 0},
        // 0.1647 below the top one: 1 / 0.1647^2 / 200000 = 0.000184
        {top, 0, 0.8f, 1, 0, 0, 0, -0.00018432447f},
        // left of and above the right one, at twice the pace: d = 0.19268,
        // 0.1647 / d^3 / 100000 = 0.000230, 0.1 / d^3 / 100000 = 0.000140
        {right, 0.8f, 0.1f, 2, 0.001f, -0.0005f, 0.0007697632f, -0.00036020836f},
        // left of and above the top one, at half the pace: d = 0.13144,
        // 0.1 / d^3 / 400000 = 0.000110, 0.0853 / d^3 / 400000 = 0.0000939
        {top, -0.1f, 1.05f, 0.5f, 0, 0, -0.000110096116f, 9.3911935e-05f},
    };
    // The push adds to the thrust already there: in the right case 0.001 - 0.000230 = 0.00077 and
    // -0.0005 + 0.000140 = -0.00036.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "ship at (" << c.x << ", " << c.y << ")");
        SetUp();
        gamespeed = c.gamespeed;
        shipx = c.x;
        shipy = c.y;
        shipxthrust = c.xthrust;
        shipythrust = c.ythrust;
        pushShipFromPockets();
        EXPECT_EQ(shipxthrust, c.xthrustAfter);
        EXPECT_EQ(shipythrust, c.ythrustAfter);
    }
}

TEST_F(PocketPush, NoPushBeyondAQuarter)
{
    // Each place lies just past 0.25 from its nearest centre: 0.26 along an axis, and about 0.259
    // from the top centre for (0.2, 0.8).
    const float places[][2] = {{-0.7047f, 0}, {0.7047f, 0}, {0, 0.7047f}, {0.2f, 0.8f}};
    for (const auto &place : places) {
        SCOPED_TRACE(testing::Message() << "ship at (" << place[0] << ", " << place[1] << ")");
        shipx = place[0];
        shipy = place[1];
        pushShipFromPockets();
        EXPECT_EQ(shipxthrust, 0);
        EXPECT_EQ(shipythrust, 0);
    }
}

// On a centre the offset and the distance are both 0, so offset over cube would be 0 / 0; the
// thrust is expected unchanged there.
TEST_F(PocketPush, ShipOnACentreStaysFinite)
{
    for (const PocketPlace &pocket : {left, right, top}) {
        SCOPED_TRACE(pocket.name);
        shipx = pocket.x;
        shipy = pocket.y;
        shipxthrust = 0.001f;
        shipythrust = -0.002f;
        pushShipFromPockets();
        EXPECT_EQ(shipxthrust, 0.001f);
        EXPECT_EQ(shipythrust, -0.002f);
    }
}

} // namespace
