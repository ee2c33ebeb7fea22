// Every text of the HUD, in the game's fonts, colours and places over its
// pictures, drawn by the toolkit and from the tabled fonts: the same pixels.
#include <GL/gl.h>
#include <random>

#include "core/game_state.h"
#include "tests/web_text/bitmap_text.h"
#include "presentation/hud.h"
#include "presentation/scene.h"
#include "tests/web_text/web_hud.h"
#include "tests/web_text/web_text_fixture.h"

namespace {

// Pairs one HUD text's desktop drawer with its twin from the second build of hud.cpp, whose texts
// go through the tabled fonts; overTitle picks the picture drawn beneath.
struct HudText {
    const char *name;
    bool overTitle; // else over a scene of play
    void (*byToolkit)();
    void (*fromTable)();
};

const HudText hudTexts[] = {
    {"title prompt", true, drawTitlePrompt, webDrawTitlePrompt},
    {"status lines", false, drawStatusLines, webDrawStatusLines},
    {"warning", false, drawWarning, webDrawWarning},
    {"double power", false, drawDoublePowerMessage, webDrawDoublePowerMessage},
    {"lost texts", false, drawLostTexts, webDrawLostTexts},
};

class HudTexts : public WebText {
protected:
    // Fixes the game values the tests set, so the three drawings of a text in expectTheSame all
    // see the same numbers.
    void SetUp() override
    {
        WebText::SetUp();
        enemyspeed = 2.59f;
        hit = 3;
        booster = 150;
        fps = 59.94f;
        frame = 100;
    }

    // The camera follows the ship.
    static void lookAt(float x, float y)
    {
        camx = shipx = x;
        camy = shipy = y;
    }

    // Each call starts a new frame over the same background, so the three readings differ only by
    // the text; nullptr gives the background alone, and bitmapTextFlush draws any held-back tabled
    // glyphs before the read.
    static BackBuffer drawn(const HudText &text, void (*drawText)())
    {
        startFrame();
        if (text.overTitle)
            drawTitleScreen();
        else
            drawScene();
        if (drawText != nullptr)
            drawText();
        bitmapTextFlush();
        return readBackBuffer();
    }

    static void expectTheSame(const HudText &text)
    {
        SCOPED_TRACE(text.name);
        BackBuffer picture = drawn(text, nullptr);
        BackBuffer byToolkit = drawn(text, text.byToolkit);
        BackBuffer fromTable = drawn(text, text.fromTable);
        // More than 50 changed pixels shows the toolkit's text really reached the picture, so two
        // empty drawings cannot pass as equal; tolerance 0 asks for exact equality.
        ASSERT_GT(differences(picture, byToolkit, 0).count, 50) << "the toolkit wrote the text";
        EXPECT_EQ(differences(byToolkit, fromTable, 0).count, 0) << whereTheyDiffer(byToolkit, fromTable);
    }
};

TEST_F(HudTexts, SameAsTheToolkitsWhereverTheCameraIs)
{
    // lookAt moves the ship with the camera, so each position draws a different scene beneath the
    // texts.
    const float cameras[][2] = {
        {0, 0}, {0.4f, -0.6f}, {-0.7325f, 0.3117f}, {0.9013f, 0.8871f}, {-0.05f, -0.95f},
    };
    for (const auto &camera : cameras) {
        SCOPED_TRACE(testing::Message() << "camera at " << camera[0] << ", " << camera[1]);
        lookAt(camera[0], camera[1]);
        for (const HudText &text : hudTexts)
            expectTheSame(text);
    }
}

// Off the camera's usual places the texts' raster positions fall at other
// fractions of a pixel.
TEST_F(HudTexts, StatusLinesSameAsTheToolkitsFromRandomCameras)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<float> board(-1.2f, 1.2f);
    for (int camera = 0; camera < 16; camera++) {
        lookAt(board(random), board(random));
        SCOPED_TRACE(testing::Message() << "camera at " << camx << ", " << camy);
        // Index 1 is the status lines, the text whose places follow the camera here.
        expectTheSame(hudTexts[1]);
    }
}

TEST_F(HudTexts, NumbersOfEveryWidthSameAsTheToolkits)
{
    // Each i pairs values of a different size, so the printed numbers change width: at i = 2
    // booster is 12345 * 3 = 37035 and fps is 123.456 * 7, about 864.19.
    const float levels[] = {0.1f, 9.99f, 123.456f};
    const int pots[] = {0, 17, 12345};
    for (int i = 0; i < 3; i++) {
        enemyspeed = levels[i];
        hit = pots[i];
        booster = pots[i] * 3;
        fps = levels[i] * 7;
        expectTheSame(hudTexts[1]);
        // Index 4 is the lost texts, checked with the same values.
        expectTheSame(hudTexts[4]);
    }
}

} // namespace
