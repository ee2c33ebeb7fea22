// The frame's rules, run without a window: drawing is a no-op there.
#include <gtest/gtest.h>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/tick.h"
#include "tests/support/fresh_game.h"

namespace {

// The frame-rate measurement as at program start.
class Frame : public FreshGame {
protected:
    // Each test starts from the program's start values, with the clock back at 0 ms.
    void SetUp() override
    {
        startFreshProgram();
        clock = 0;
    }

    // The next frame, 10 ms after the last.
    void nextFrame()
    {
        // Each frame comes 10 ms after the last, so the first frame drawn is at 10 ms.
        clock += 10;
        drawFrame(clock);
    }

    int clock = 0;
};

} // namespace

TEST_F(Frame, TitleScreenCountsFramesButKeepsTheTimeScale)
{
    nextFrame();
    nextFrame();
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(myframe, 2);
    // On the title screen the time scale stays at its program-start value of 0.
    EXPECT_EQ(gamespeed, 0.0f);
}

TEST_F(Frame, PlayRenewsTheTimeScaleFromTheLatestRate)
{
    intro = false;
    fps = 60;
    nextFrame();
    EXPECT_EQ(gamespeed, 2.0f);
}

TEST_F(Frame, LostShipCountsDownPerFrameAndSpinsByGameSpeed)
{
    intro = false;
    gameover = true;
    gameOverCountDown = 50;
    fps = 240;
    nextFrame();
    nextFrame();
    nextFrame();
    // Three frames take the countdown from 50 to 47; at fps 240 the expected game speed is 0.5, so
    // the ship spins 3 × 0.5 = 1.5.
    EXPECT_EQ(gameOverCountDown, 47);
    EXPECT_EQ(shipangle, 1.5f);
}

TEST_F(Frame, CountdownEndReturnsToTheTitleScreen)
{
    intro = false;
    gameover = true;
    gameOverCountDown = 2;
    hit = 3;
    // The first frame takes the countdown from 2 to 1, which is too early to reset; the second
    // frame reaches 0 and resets.
    nextFrame();
    EXPECT_FALSE(intro);
    nextFrame();
    EXPECT_TRUE(intro);
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(frame, 0) << "the reset happens inside the last lost frame";
}

TEST_F(Frame, SpaceHeldThroughTheResetStartsTheNextGameOnTheNextTick)
{
    intro = false;
    gameover = true;
    gameOverCountDown = 1;
    // resetVars keeps KeyDown, so space held through the reset still reads as down at the next
    // tick.
    KeyDown[' '] = true;
    nextFrame();
    ASSERT_TRUE(intro);
    tick();
    EXPECT_FALSE(intro);
}
