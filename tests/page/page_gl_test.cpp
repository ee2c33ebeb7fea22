// The page's renderer (platform/web/page_gl) without a browser: the game's
// GL calls made as the game makes them, and what reaches WebGL recorded.
#include <gtest/gtest.h>

#include "platform/web/bitmap_font.h"
#include "platform/web/gl_matrix.h"
#include "platform/web/page_gl.h"
#include "tests/page/recording_webgl.h"

namespace {

// One opaque 2 x 2 texture per name asked for.
GLuint texture(unsigned char shade)
{
    // The name comes from the renderer, so the tests learn which index it was given rather than
    // choosing one; the 16 bytes are 2 x 2 pixels of four channels, all of the same shade.
    GLuint name;
    pglGenTextures(1, &name);
    pglBindTexture(GL_TEXTURE_2D, name);
    pglTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    std::vector<unsigned char> rgba(16, shade);
    pglTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return name;
}

// The standard quad of the game's pictures.
void quad(float half)
{
    // Corners run from bottom left over the top to bottom right, with t flipped so that it is 1 at
    // the bottom; the renderer turns the polygon into a fan of two triangles, so each call adds
    // six vertices.
    pglBegin(GL_POLYGON);
    pglTexCoord2f(0, 1);
    pglVertex2f(-half, -half);
    pglTexCoord2f(0, 0);
    pglVertex2f(-half, half);
    pglTexCoord2f(1, 0);
    pglVertex2f(half, half);
    pglTexCoord2f(1, 1);
    pglVertex2f(half, -half);
    pglEnd();
}

class PageGl : public testing::Test {
protected:
    // Runs once for the suite: the renderer and both textures last across every test, which is why
    // SetUp must put back the state each test may change, and why the names can be expected to be
    // 1 and 2.
    static void SetUpTestSuite()
    {
        pglStart(512, 512);
        first = texture(10);
        second = texture(20);
    }

    // Clears the record and restores the matrix, texturing, blending and texture mode, since the
    // renderer keeps them from the test before.
    void SetUp() override
    {
        webglRecord.calls.clear();
        webglRecord.frames.clear();
        pglLoadIdentity();
        pglEnable(GL_TEXTURE_2D);
        pglDisable(GL_BLEND);
        pglBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        pglTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }

    // The one frame drawn at the swap.
    static const RecordedDraws &finished()
    {
        // SetUp emptied the record, so after one swap exactly one frame must be there.
        pglFinishFrame();
        EXPECT_EQ(webglRecord.frames.size(), 1u);
        return webglRecord.frames.back();
    }

    static GLuint first;
    static GLuint second;
};

GLuint PageGl::first;
GLuint PageGl::second;

TEST_F(PageGl, TexturesAreNamedFromOneAsOnTheDesktop)
{
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
}

TEST_F(PageGl, NothingReachesWebglBeforeTheSwap)
{
    pglBindTexture(GL_TEXTURE_2D, first);
    quad(1);
    EXPECT_TRUE(webglRecord.calls.empty());
    pglFinishFrame();
    EXPECT_EQ(webglRecord.calls, std::vector<std::string>{"draw"});
}

TEST_F(PageGl, AClearDrawsWhatCameBeforeItFirst)
{
    pglBindTexture(GL_TEXTURE_2D, first);
    quad(1);
    pglClear(GL_COLOR_BUFFER_BIT);
    quad(0.5f);
    pglFinishFrame();
    EXPECT_EQ(webglRecord.calls, (std::vector<std::string>{"draw", "clear", "draw"}));
}

// Each step of a frame either keeps to the draw before it or starts one.
struct DrawStep {
    const char *name;
    void (*change)();
    bool newDraw;
};

const DrawStep drawSteps[] = {
    {"the same picture again", [] {}, false},
    {"the same texture bound again", [] { pglBindTexture(GL_TEXTURE_2D, 1); }, false},
    {"the colour changed under GL_REPLACE", [] { pglColor3f(1, 0, 0); }, false},
    {"a matrix pushed, moved and turned", [] { pglPushMatrix(); pglTranslatef(0.5f, 0, 0); pglRotatef(30, 0, 0, 1); },
     false},
    {"another texture", [] { pglBindTexture(GL_TEXTURE_2D, 2); }, true},
    {"blending on", [] { pglEnable(GL_BLEND); }, true},
    {"texturing off", [] { pglDisable(GL_TEXTURE_2D); }, true},
};

TEST_F(PageGl, ADrawStartsOnlyWhereTheTextureOrTheBlendingChanges)
{
    for (const DrawStep &step : drawSteps) {
        SCOPED_TRACE(step.name);
        // SetUp is called again by hand because each step is a case within one test, so every step
        // starts from an empty record and the default state.
        SetUp();
        pglBindTexture(GL_TEXTURE_2D, first);
        quad(1);
        step.change();
        quad(0.5f);
        const RecordedDraws &frame = finished();
        ASSERT_EQ(frame.draws.size(), step.newDraw ? 2u : 1u);
        // Two quads of six vertices each, whether they ended up in one draw or two.
        EXPECT_EQ(frame.vertices.size(), 12u);
        // The last draw ends at the last vertex, so no vertex is left out of a draw.
        EXPECT_EQ(frame.draws.back().first + frame.draws.back().count, 12);
        pglPopMatrix();
    }
}

TEST_F(PageGl, ADrawCarriesItsTextureAndBlending)
{
    pglBindTexture(GL_TEXTURE_2D, second);
    pglEnable(GL_BLEND);
    quad(1);
    pglDisable(GL_TEXTURE_2D);
    quad(1);
    const RecordedDraws &frame = finished();
    ASSERT_EQ(frame.draws.size(), 2u);
    // Draws refer to textures by index, one below the GL name, since names count from one.
    EXPECT_EQ(frame.draws[0].texture, int(second) - 1);
    EXPECT_TRUE(frame.draws[0].blend);
    EXPECT_EQ(frame.draws[0].blendSource, unsigned(GL_SRC_ALPHA));
    EXPECT_EQ(frame.draws[0].blendDestination, unsigned(GL_ONE_MINUS_SRC_ALPHA));
    // With texturing off, the draw carries -1 instead of an index.
    EXPECT_EQ(frame.draws[1].texture, -1);
}

// The corners in canvas units, in the fan's order: (0, 1, 2), (0, 2, 3).
TEST_F(PageGl, CornersGoThroughTheModelviewAsAFan)
{
    pglTranslatef(0.5f, -0.25f, 0);
    pglBindTexture(GL_TEXTURE_2D, first);
    quad(0.125f);
    const RecordedDraws &frame = finished();
    // quad(0.125) moved by (0.5, -0.25): x runs from 0.5 - 0.125 = 0.375 to 0.625 and y from -0.25
    // - 0.125 = -0.375 to -0.125, while s and t come straight from the quad's coordinates.
    const float expected[6][4] = {
        {0.375f, -0.375f, 0, 1}, {0.375f, -0.125f, 0, 0}, {0.625f, -0.125f, 1, 0},
        {0.375f, -0.375f, 0, 1}, {0.625f, -0.125f, 1, 0}, {0.625f, -0.375f, 1, 1},
    };
    ASSERT_EQ(frame.vertices.size(), 6u);
    for (int corner = 0; corner < 6; corner++) {
        const PageVertex &v = frame.vertices[corner];
        EXPECT_EQ(v.x, expected[corner][0]) << corner;
        EXPECT_EQ(v.y, expected[corner][1]) << corner;
        EXPECT_EQ(v.s, expected[corner][2]) << corner;
        EXPECT_EQ(v.t, expected[corner][3]) << corner;
    }
}

// The game's camera and a body turned on it, against the same matrices
// worked out alone; popped, the next body stands on the camera again.
TEST_F(PageGl, EachBodyStandsOnTheCameraThroughPushAndPop)
{
    pglLookAt(0.3, -0.2, 0, 0.3, -0.2, -1, 0, 1, 0);
    pglBindTexture(GL_TEXTURE_2D, first);
    pglPushMatrix();
    pglTranslatef(0.1f, 0.7f, 0);
    pglRotatef(-37.5f, 0, 0, 1);
    quad(0.125f);
    pglPopMatrix();
    quad(1);
    const RecordedDraws &frame = finished();

    // The same camera and body worked out with gl_matrix alone, the same functions whose results
    // the Mesa comparison checks bit for bit.
    GlMatrix camera = identityMatrix();
    lookAtMatrix(camera, 0.3, -0.2, 0, 0.3, -0.2, -1, 0, 1, 0);
    GlMatrix body = camera;
    translateMatrix(body, 0.1f, 0.7f, 0);
    rotateMatrixAboutZ(body, -37.5f, 1);
    float bodyCorner[2];
    float boardCorner[2];
    transformCorner(body, -0.125f, -0.125f, bodyCorner);
    transformCorner(camera, -1, -1, boardCorner);
    EXPECT_EQ(frame.vertices[0].x, bodyCorner[0]);
    EXPECT_EQ(frame.vertices[0].y, bodyCorner[1]);
    // Vertex 6 is the first corner of the second quad, drawn after the pop, so it must land where
    // the camera alone places it.
    EXPECT_EQ(frame.vertices[6].x, boardCorner[0]);
    EXPECT_EQ(frame.vertices[6].y, boardCorner[1]);
}

TEST_F(PageGl, ReplaceShowsThePictureAsItIsModulateTintsIt)
{
    pglColor3f(1, 0.5f, 0);
    pglBindTexture(GL_TEXTURE_2D, first);
    quad(1);
    pglTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    quad(1);
    const RecordedDraws &frame = finished();
    const PageVertex &replaced = frame.vertices[0];
    const PageVertex &tinted = frame.vertices[6];
    // Under GL_REPLACE the vertices are white, so the texture shows unchanged; under GL_MODULATE
    // they carry the current colour, with alpha 1 from pglColor3f.
    EXPECT_EQ(std::vector<float>({replaced.red, replaced.green, replaced.blue, replaced.alpha}),
              std::vector<float>({1, 1, 1, 1}));
    EXPECT_EQ(std::vector<float>({tinted.red, tinted.green, tinted.blue, tinted.alpha}),
              std::vector<float>({1, 0.5f, 0, 1}));
}

// glBitmap's glyphs: in the colour current at the raster position, over the
// pixels the glyph covers, from the atlas, blended whatever the game's
// blending, texturing off as the game writes its texts.
TEST_F(PageGl, TextTakesTheColourOfItsRasterPositionAndCoversItsPixels)
{
    pglDisable(GL_TEXTURE_2D);
    // Green is set before the raster position and red after it, so only the colour current at
    // pglRasterPos2f may reach the glyph.
    pglColor3f(0, 1, 0);
    pglRasterPos2f(0.5f, -0.5f);
    pglColor3f(1, 0, 0);
    pglBitmapCharacter(const_cast<BitmapFont *>(&bitmapHelvetica18), 'W');
    const RecordedDraws &frame = finished();
    ASSERT_EQ(frame.draws.size(), 1u);
    // The glyph atlas sits in the last texture slot, and its draw blends even though SetUp turned
    // blending off.
    EXPECT_EQ(frame.draws[0].texture, maxPageTextures - 1);
    EXPECT_TRUE(frame.draws[0].blend);
    ASSERT_EQ(frame.vertices.size(), 6u);
    const BitmapGlyph &w = bitmapHelvetica18.glyphs[int('W')];
    for (const PageVertex &v : frame.vertices) {
        EXPECT_EQ(std::vector<float>({v.red, v.green, v.blue, v.alpha}), std::vector<float>({0, 1, 0, 1}));
        // the raster position is pixel (384, 128): corners on whole pixels
        const float left = (384.0f - w.xorig) * 2 / 512 - 1;
        const float bottom = (128.0f - w.yorig) * 2 / 512 - 1;
        EXPECT_TRUE(v.x == left || v.x == left + w.width * 2.0f / 512);
        EXPECT_TRUE(v.y == bottom || v.y == bottom + w.height * 2.0f / 512);
    }
}

TEST_F(PageGl, ARasterPositionOutsideTheWindowWritesNothing)
{
    // x 1.5 lies beyond the window's -1..1, so the glyph writes nothing, and with nothing queued
    // the swap makes no draw call at all.
    pglRasterPos2f(1.5f, 0);
    pglBitmapCharacter(const_cast<BitmapFont *>(&bitmapHelvetica18), 'W');
    pglFinishFrame();
    EXPECT_TRUE(webglRecord.frames.empty());
}

// After the context comes back, every texture, the glyphs' among them, is
// made again from the very pixels and parameters it had.
TEST_F(PageGl, EveryTextureComesBackAsItWasWithTheContext)
{
    // textures is filled only by uploads and emptied by webglRebuild, so an equal size after
    // pglRestore means every texture was uploaded again, the glyphs' in slot maxPageTextures - 1
    // among them.
    const std::map<int, RecordedTexture> before = webglRecord.textures;
    ASSERT_EQ(before.count(int(first) - 1), 1u);
    ASSERT_EQ(before.count(maxPageTextures - 1), 1u);
    const int rebuilds = webglRecord.rebuilds;
    pglRestore();
    EXPECT_EQ(webglRecord.rebuilds, rebuilds + 1);
    ASSERT_EQ(webglRecord.textures.size(), before.size());
    for (const auto &[index, texture] : before) {
        SCOPED_TRACE(index);
        const RecordedTexture &after = webglRecord.textures.at(index);
        EXPECT_EQ(after.rgba, texture.rgba);
        EXPECT_EQ(after.width, texture.width);
        EXPECT_EQ(after.minFilter, texture.minFilter);
        EXPECT_EQ(after.magFilter, texture.magFilter);
        EXPECT_EQ(after.wrapS, texture.wrapS);
    }
    // The test set only the minifying filter; the magnifying filter and the wrap are the
    // renderer's defaults, which match OpenGL's.
    EXPECT_EQ(webglRecord.textures.at(int(first) - 1).minFilter, GL_NEAREST);
    EXPECT_EQ(webglRecord.textures.at(int(first) - 1).magFilter, GL_LINEAR);
    EXPECT_EQ(webglRecord.textures.at(int(first) - 1).wrapS, GL_REPEAT);
}

} // namespace
