// What each held key does to the ship and the disc in one tick.
#include <gtest/gtest.h>

#include <string>

#include "controls/keyboard.h"
#include "core/game_state.h"
#include "tests/support/fresh_game.h"

namespace {

// Feeds characters through the same keyboard and keyboardUp callbacks the toolkit calls, with zero
// mouse coordinates.
class Keys : public FreshGame {
protected:
    static void hold(const std::string &keyset)
    {
        // Iterating as unsigned char keeps codes above 127 positive, matching the table's indexing
        // by unsigned code.
        for (unsigned char key : keyset)
            keyboard(key, 0, 0);
    }
    static void release(const std::string &keyset)
    {
        for (unsigned char key : keyset)
            keyboardUp(key, 0, 0);
    }
};

} // namespace

// Codes 200 and 255 land in KeyDown at their unsigned values; the mouse coordinates have no effect
// on the table.
TEST_F(Keys, CallbacksKeepTheTableByUnsignedCode)
{
    keyboard(200, 5, 7);
    EXPECT_TRUE(KeyDown[200]);
    keyboardUp(200, 5, 7);
    EXPECT_FALSE(KeyDown[200]);
    keyboard(255, 0, 0);
    EXPECT_TRUE(KeyDown[255]);
}

// One tick of thrust adds sin(h) / 25000 and cos(h) / 25000 times power and
// gamespeed; a boost three times that. At the heading 30 degrees: 0.5 / 25000
// = 0.00002 across, 0.8660254 / 25000 = 0.000034641016 up.
TEST_F(Keys, EnginePushes)
{
    struct Case {
        const char *keys;
        float heading;
        float power;
        float gamespeed;
        bool aiming;
        float xthrust, ythrust;
        float boosterAfter;
    };
    // 'a' acts as 'i' and 's' as 'o', while upper case does nothing. A boost costs gamespeed fuel
    // a tick (200 to 197.5 at 2.5) and adds three thrust steps, so 'io' gives four. Holding the
    // disc shuts off the boost but not the plain thrust.
    const Case cases[] = {
        {"i", 30, 1, 1, false, 2e-05f, 3.4641016e-05f, 200},
        {"a", 30, 1, 1, false, 2e-05f, 3.4641016e-05f, 200},
        {"i", 30, 2, 1, false, 4e-05f, 6.928203e-05f, 200},
        // sin 200 degrees = -0.34202014, cos = -0.93969262; times 1.75
        {"i", 200, 1, 1.75f, false, -2.3941408e-05f, -6.5778484e-05f, 200},
        {"o", 30, 1, 1, false, 6e-05f, 0.00010392305f, 199},
        {"s", 30, 1, 2.5f, false, 0.00014999999f, 0.00025980762f, 197.5f},
        {"o", 30, 2, 1, false, 0.00012f, 0.0002078461f, 199},
        {"io", 30, 1, 1, false, 8e-05f, 0.00013856406f, 199},
        {"o", 30, 1, 1, true, 0, 0, 200},
        {"io", 30, 1, 1, true, 2e-05f, 3.4641016e-05f, 200},
        {"I", 30, 1, 1, false, 0, 0, 200},
        {"A", 30, 1, 1, false, 0, 0, 200},
        {"O", 30, 1, 1, false, 0, 0, 200},
        {"S", 30, 1, 1, false, 0, 0, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.keys << "\" heading " << c.heading << " power " << c.power
                                        << " gamespeed " << c.gamespeed << " aiming " << c.aiming);
        // SetUp and TearDown wrap each case, so every case starts from a fresh game with no keys
        // held.
        SetUp();
        shipangle = c.heading;
        power = c.power;
        gamespeed = c.gamespeed;
        shipAim = c.aiming;
        hold(c.keys);

        keys();

        EXPECT_EQ(shipxthrust, c.xthrust);
        EXPECT_EQ(shipythrust, c.ythrust);
        EXPECT_EQ(booster, c.boosterAfter);
        TearDown();
    }
}

// The tank is only checked for being above zero before the boost, so 0.5 pays the full 1.2 and
// falls to -0.7; on the next tick, with the tank below zero, the boost adds nothing.
TEST_F(Keys, BoostTestsTheFuelOnceAndMayOverdraw)
{
    booster = 0.5f;
    gamespeed = 1.2f;
    hold("o");

    keys();
    EXPECT_EQ(booster, -0.70000005f);
    const float afterFirst = shipythrust;
    EXPECT_EQ(afterFirst, 0.000144f) << "one full boost step: 3 / 25000 * 1.2";

    keys();
    EXPECT_EQ(shipythrust, afterFirst) << "an empty tank gives no boost";
}

TEST_F(Keys, TurnKeysScaleByGameSpeed)
{
    struct Case {
        const char *keys;
        float gamespeed;
        float headingAfter;
    };
    // 'j' and 'l' turn by one degree times gamespeed, down and up respectively; held together they
    // cancel.
    const Case cases[] = {
        {"l", 1, 11},
        {"j", 1, 9},
        {"l", 0.5f, 10.5f},
        {"jl", 2, 10},
        {"J", 1, 10},
        {"L", 1, 10},
    };
    for (const Case &c : cases) {
        SetUp();
        shipangle = 10;
        gamespeed = c.gamespeed;
        hold(c.keys);
        keys();
        EXPECT_EQ(shipangle, c.headingAfter) << c.keys;
        TearDown();
    }
}

TEST_F(Keys, TurnAboutOncePerPress)
{
    // Held over three ticks, 'k' turns about only once; kdown remembers the held key until it is
    // released, and the next press turns again, to 360 rather than back to 0.
    hold("k");
    keys();
    keys();
    keys();
    EXPECT_EQ(shipangle, 180.0f);
    EXPECT_TRUE(kdown);

    release("k");
    keys();
    EXPECT_FALSE(kdown);
    hold("k");
    keys();
    EXPECT_EQ(shipangle, 360.0f);

    release("k");
    hold("K");
    keys();
    EXPECT_EQ(shipangle, 360.0f) << "upper case does nothing";
}

TEST_F(Keys, TurnAboutWorksBeforeTheFirstGameSpeed)
{
    // gamespeed 0 scales thrust and turning to nothing, but the turn about is not scaled.
    gamespeed = 0;
    hold("kil");
    keys();
    EXPECT_EQ(shipangle, 180.0f);
    EXPECT_EQ(shipxthrust, 0.0f);
    EXPECT_EQ(shipythrust, 0.0f);
}

TEST_F(Keys, KReversesTheCirclingWhileTheDiscIsHeld)
{
    // With the disc held, 'k' flips shipAimRotDirection between 1 and -1, once per press, and
    // leaves the heading alone.
    shipAim = true;
    hold("k");
    keys();
    keys();
    EXPECT_EQ(shipAimRotDirection, -1);
    EXPECT_EQ(shipangle, 0.0f);
    release("k");
    keys();
    hold("k");
    keys();
    EXPECT_EQ(shipAimRotDirection, 1);
}

TEST_F(Keys, ShotReplacesTheVelocitiesAlongTheTurnedHeading)
{
    shipAim = true;
    shipangle = 30;
    shipxthrust = 0.5f;
    shipythrust = -0.25f;
    hold(" l");

    // The turn is applied before the shot in the same tick. The disc leaves at 0.006 along the
    // heading, and the ship's old velocity is replaced by a recoil of 0.001 the other way: 0.006 *
    // 0.51503807 = 0.0030902.
    keys();

    // Along the heading after this tick's turn, 31 degrees: sin 31 degrees =
    // 0.51503807, cos = 0.85716730.
    EXPECT_FALSE(shipAim);
    EXPECT_EQ(discxo, 0.0030902284f);
    EXPECT_EQ(discyo, 0.005143004f);
    EXPECT_EQ(shipxthrust, -0.0005150381f);
    EXPECT_EQ(shipythrust, -0.0008571673f);
}

TEST_F(Keys, SpaceWithoutTheDiscDoesNothing)
{
    hold(" ");
    keys();
    EXPECT_EQ(discxo, 0.0f);
    EXPECT_EQ(discyo, 0.0f);
    EXPECT_EQ(shipxthrust, 0.0f);
}

TEST_F(Keys, StoresTheDoubleResultWhereFloatArithmeticWouldDiffer)
{
    // At heading 0 all the thrust goes up: cos 0 / 25000 * 0.9 = 0.000036.
    shipangle = 0;
    shipythrust = 0.0003f;
    gamespeed = 0.9f;
    hold("i");
    keys();

    // 0.0003 + 0.000036 worked out in float comes out one step lower.
    EXPECT_EQ(shipythrust, 0.00033600003f);
}
