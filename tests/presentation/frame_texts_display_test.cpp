// Which texts a frame of play draws over the scene: each message shows in
// the frames whose state calls for it and in no other.
#include "core/camera.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "tests/presentation/drawing_fixture.h"

namespace {

class FrameTexts : public TexturedDrawing {
protected:
    void SetUp() override
    {
        TexturedDrawing::SetUp();
        intro = false;
        // Off screen, so that the lost ship's spin shows nowhere.
        shipx = 5;
    }

    // One whole frame of the game, all but the swap, with the camera at
    // (camx, camy). At a steady clock the measured rate stays 100.
    static BackBuffer frameDrawn(int frameBefore)
    {
        frame = frameBefore;
        orientMe();
        drawFrame(1000);
        return readBackBuffer();
    }

    // Expects the two frames to differ, and only within the message's lines:
    // from the raster position (x, y) relative to the camera, width across
    // and height up.
    static void expectOnlyTheMessage(const BackBuffer &without, const BackBuffer &with, float x, float y,
                                     float width, float height)
    {
        expectWithin(differences(without, with, 0), camx + x, camy + y - 0.02f, camx + x + width,
                     camy + y + height);
    }
};

TEST_F(FrameTexts, WarningOnlyWhileWarned)
{
    BackBuffer calm = frameDrawn(100);
    warning = true;
    BackBuffer warned = frameDrawn(100);
    expectOnlyTheMessage(calm, warned, -0.15f, 0.4f, 0.4f, 0.07f);
}

// Inside its levels the message blinks: shown on frames 0 to 9 of every 20.
TEST_F(FrameTexts, DoublePowerOnlyOnItsFrames)
{
    enemyspeed = 5.53f;
    BackBuffer hidden = frameDrawn(9);
    BackBuffer shown = frameDrawn(0);
    expectOnlyTheMessage(hidden, shown, -0.37f, 0.26f, 1.0f, 0.07f);
}

TEST_F(FrameTexts, LostTextsOnlyWhileLost)
{
    BackBuffer playing = frameDrawn(100);
    gameover = true;
    BackBuffer lost = frameDrawn(100);
    // The level's line, with the smaller pots line below it.
    expectOnlyTheMessage(playing, lost, -0.55f, 0.2f, 1.3f, 0.22f);
    EXPECT_EQ(gameOverCountDown, 499);
}

} // namespace
