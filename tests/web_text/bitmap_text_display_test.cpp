// The tabled fonts against the toolkit's, character by character, at any
// fraction of a pixel and at the window's edges; and the GL state they leave.
#include <GL/freeglut.h>
#include <cmath>
#include <cstring>
#include <random>

#include "core/game_state.h"
#include "tests/web_text/bitmap_text.h"
#include "presentation/scene.h"
#include "presentation/texture_table.h"
#include "tests/web_text/web_hud.h"
#include "tests/web_text/web_text_fixture.h"

namespace {

struct Font {
    const char *name;
    void *toolkit;
    void *table;
    float lineHeight;
};

const Font fonts[] = {
    {"Helvetica 18", GLUT_BITMAP_HELVETICA_18, (void *)&bitmapHelvetica18, 28},
    {"Helvetica 12", GLUT_BITMAP_HELVETICA_12, (void *)&bitmapHelvetica12, 19},
};

// Writes with either the toolkit's calls or the stand-ins.
struct Writer {
    void (*rasterPos)(float, float);
    void (*character)(void *, int);
    void *Font::*font;
};

const Writer toolkit = {glRasterPos2f, glutBitmapCharacter, &Font::toolkit};
const Writer table = {bitmapTextRasterPos, bitmapTextCharacter, &Font::table};

// Who writes what in which font, for the cases below.
const Font *font;
const Writer *writer;
void (*writing)();

void write(float x, float y, const int *codes, int count)
{
    writer->rasterPos(x, y);
    for (int i = 0; i < count; i++)
        writer->character(font->*(writer->font), codes[i]);
}

void write(float x, float y, const char *text)
{
    writer->rasterPos(x, y);
    for (const char *c = text; *c != '\0'; c++)
        writer->character(font->*(writer->font), static_cast<unsigned char>(*c));
}

class BitmapText : public WebText {
protected:
    // Over the title picture, in window pixels.
    static BackBuffer written(const Font &f, const Writer &w, void (*write)())
    {
        font = &f;
        writer = &w;
        writing = write;
        titleBackground();
        inWindowPixels([] {
            writing();
            bitmapTextFlush();
        });
        return readBackBuffer();
    }

    static void expectSameForEachFont(void (*write)())
    {
        for (const Font &f : fonts) {
            SCOPED_TRACE(f.name);
            BackBuffer picture = written(f, toolkit, [] {});
            BackBuffer byToolkit = written(f, toolkit, write);
            BackBuffer fromTable = written(f, table, write);
            ASSERT_GT(differences(picture, byToolkit, 0).count, 0) << "the toolkit wrote";
            EXPECT_EQ(differences(byToolkit, fromTable, 0).count, 0) << whereTheyDiffer(byToolkit, fromTable);
        }
    }
};

// Sixteen lines of sixteen codes, each line in a colour of its own.
TEST_F(BitmapText, EveryCodeAsTheToolkitDrawsIt)
{
    expectSameForEachFont([] {
        for (int line = 0; line < 16; line++) {
            glColor3f(line % 2, 0.5f + line / 64.0f, (line % 3) / 2.0f);
            int codes[16];
            for (int i = 0; i < 16; i++)
                codes[i] = line * 16 + i;
            write(20.37f, 500 - (line + 1) * font->lineHeight + 0.61f, codes, 16);
        }
    });
}

// The float steps away from x, up or down.
float stepsFrom(float x, int steps)
{
    for (; steps > 0; steps--)
        x = std::nextafter(x, 1e9f);
    for (; steps < 0; steps++)
        x = std::nextafter(x, -1e9f);
    return x;
}

// Positions a hair either side of whole pixels find where the desktop rounds
// a glyph's place otherwise than plain floor(raster position - origin).
TEST_F(BitmapText, AtEveryFractionOfAPixel)
{
    expectSameForEachFont([] {
        glColor3f(1, 1, 0);
        std::mt19937 random(18);
        std::uniform_real_distribution<float> fraction(0, 1);
        for (int line = 0; line < 16; line++) {
            float y = 20 + line * font->lineHeight;
            write(10 + fraction(random), y + fraction(random), "LEVEL: 2.59");
            write(200 + line / 16.0f, y + line / 16.0f, "POTS: 7");
            write(stepsFrom(330, -line % 6), stepsFrom(y, line % 6), "FPS: 60.00");
            write(stepsFrom(420, line % 6), stepsFrom(y, -line % 6), "Wq");
        }
    });
}

// Glyphs cut by the window's edges; a raster position outside the window is
// no position, and the characters after it draw nothing until the next.
TEST_F(BitmapText, AtAndBeyondTheWindowsEdges)
{
    expectSameForEachFont([] {
        glColor3f(0, 1, 0);
        write(470.5f, 250.5f, "BOOSTERS: 150");
        write(0.2f, 2.3f, "gjpqy");
        write(0.2f, 507.5f, "WARNING");
        write(-3, 100, "lost");
        write(100, 512.5f, "lost");
        write(200, 300, "found");
        // more glyphs than one draw takes, most of them beyond the right edge
        int dots[300];
        for (int &dot : dots)
            dot = '.';
        write(0.5f, 150.5f, dots, 300);
    });
}

TEST_F(BitmapText, ControlAndHighCodesAsTheToolkitDrawsThem)
{
    expectSameForEachFont([] {
        glColor3f(1, 0.5f, 0);
        const int codes[] = {0, 1, 'A', 9, 'B', 10, 'C', 127, 'D', 160, 'E', 255, 'F'};
        write(30.5f, 200.5f, codes, sizeof codes / sizeof codes[0]);
    });
}

// The state the game's frame relies on, as far as a text can touch it.
struct GlState {
    GLint texture, textureEnvMode, matrixMode, blendSrc, blendDst, alphaFunc;
    GLboolean texturing, blend, alphaTest;
    GLfloat alphaRef;
    GLfloat colour[4];
    GLfloat modelview[16];
    GLfloat projection[16];
};

GlState currentState()
{
    GlState state;
    std::memset(&state, 0, sizeof state);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &state.texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &state.textureEnvMode);
    glGetIntegerv(GL_MATRIX_MODE, &state.matrixMode);
    glGetIntegerv(GL_BLEND_SRC, &state.blendSrc);
    glGetIntegerv(GL_BLEND_DST, &state.blendDst);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &state.alphaFunc);
    state.texturing = glIsEnabled(GL_TEXTURE_2D);
    state.blend = glIsEnabled(GL_BLEND);
    state.alphaTest = glIsEnabled(GL_ALPHA_TEST);
    glGetFloatv(GL_ALPHA_TEST_REF, &state.alphaRef);
    glGetFloatv(GL_CURRENT_COLOR, state.colour);
    glGetFloatv(GL_MODELVIEW_MATRIX, state.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, state.projection);
    return state;
}

void expectUnchangedBy(void (*draw)())
{
    GlState before = currentState();
    draw();
    GlState after = currentState();
    EXPECT_EQ(after.texture, before.texture);
    EXPECT_EQ(after.textureEnvMode, before.textureEnvMode);
    EXPECT_EQ(after.matrixMode, before.matrixMode);
    EXPECT_EQ(after.blendSrc, before.blendSrc);
    EXPECT_EQ(after.blendDst, before.blendDst);
    EXPECT_EQ(after.alphaFunc, before.alphaFunc);
    EXPECT_EQ(after.texturing, before.texturing);
    EXPECT_EQ(after.blend, before.blend);
    EXPECT_EQ(after.alphaTest, before.alphaTest);
    EXPECT_EQ(after.alphaRef, before.alphaRef);
    EXPECT_EQ(0, std::memcmp(after.colour, before.colour, sizeof before.colour));
    EXPECT_EQ(0, std::memcmp(after.modelview, before.modelview, sizeof before.modelview));
    EXPECT_EQ(0, std::memcmp(after.projection, before.projection, sizeof before.projection));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

void writeWarning()
{
    webRenderBitmapString(0.1f, 0.2f, (void *)&bitmapHelvetica18, "WARNING");
    bitmapTextFlush();
}

TEST_F(BitmapText, LeavesTheFramesStateAsItWas)
{
    camx = 0.3f;
    camy = -0.2f;
    startFrame();
    drawScene();
    glColor3f(1, 0, 0);
    {
        SCOPED_TRACE("after the scene");
        expectUnchangedBy(writeWarning);
    }
    {
        SCOPED_TRACE("with a picture bound in replace mode, blending on, the projection current");
        glBindTexture(GL_TEXTURE_2D, texName[boardSlot]);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_LESS, 0.75f);
        glMatrixMode(GL_PROJECTION);
        expectUnchangedBy(writeWarning);
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_ALPHA_TEST);
        glAlphaFunc(GL_ALWAYS, 0);
        glDisable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

} // namespace
