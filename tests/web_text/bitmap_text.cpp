/*
 * Draws bitmap-font text as textured quads from a glyph atlas. bitmapTextLoad builds the atlas
 * texture, which must exist before the first flush. bitmapTextRasterPos flushes what is queued,
 * then takes the raster position, colour and viewport from the current GL state.
 * bitmapTextCharacter places each glyph and queues it. bitmapTextFlush draws the queue in one
 * glBegin/glEnd between beginGlyphs and endGlyphs, which save and restore the GL state the glyphs
 * change.
 */
#include "tests/web_text/bitmap_text.h"

#include <GL/gl.h>
#include <vector>

#include "platform/web/bitmap_glyphs.h"

namespace {

GLuint atlasTexture;
// This is the raster position from the last bitmapTextRasterPos call, handed to placeGlyph for
// each character.
RasterPosition raster;

// The glyphs of the text being written, waiting to be drawn together in one
// draw: in the colour and the viewport of their raster position.
const int maxPendingGlyphs = 128;

struct PendingText {
    int glyphs;
    GLfloat colour[4];
    GLint viewport[4];
    GlyphQuad quads[maxPendingGlyphs];
};

// Being zero-initialised at namespace scope, the queue starts with no glyphs.
PendingText pending;

// The state the glyphs change, as it was before them.
struct SavedState {
    GLint matrixMode;
    GLint texture;
    GLint textureEnvMode;
    GLboolean alphaTest;
    GLint alphaFunc;
    GLfloat alphaRef;
    GLfloat colour[4];
};

// Window coordinates, one unit a pixel from the viewport's lower left, and
// the atlas with the alpha test: the glyphs' set pixels pass in the text's
// colour, the rest are discarded, and blending treats them as it treats
// glBitmap's.
SavedState beginGlyphs()
{
    SavedState saved;
    glGetIntegerv(GL_MATRIX_MODE, &saved.matrixMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved.texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &saved.textureEnvMode);
    saved.alphaTest = glIsEnabled(GL_ALPHA_TEST);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &saved.alphaFunc);
    glGetFloatv(GL_ALPHA_TEST_REF, &saved.alphaRef);
    glGetFloatv(GL_CURRENT_COLOR, saved.colour);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, pending.viewport[2], 0, pending.viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    // GL_GREATER with reference 0 discards atlas texels whose alpha is zero, leaving only set
    // glyph pixels.
    glAlphaFunc(GL_GREATER, 0);
    // This is the colour captured at the raster position, not whatever is current at flush time.
    glColor4fv(pending.colour);
    return saved;
}

void endGlyphs(const SavedState &saved)
{
    glColor4fv(saved.colour);
    glAlphaFunc(saved.alphaFunc, saved.alphaRef);
    // beginGlyphs always enabled the alpha test, so it is switched off again only if it was off
    // before.
    if (!saved.alphaTest)
        glDisable(GL_ALPHA_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, saved.textureEnvMode);
    glBindTexture(GL_TEXTURE_2D, saved.texture);
    glDisable(GL_TEXTURE_2D);

    // The modelview matrix is still current from beginGlyphs, so it is popped first, then the
    // projection, and then the caller's matrix mode returns.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(saved.matrixMode);
}

} // namespace

void bitmapTextLoad()
{
    // The size cast makes the width x height x 4 product a size_t.
    std::vector<unsigned char> rgba(std::size_t(glyphAtlasWidth) * glyphAtlasHeight() * 4);
    fillGlyphAtlas(rgba.data());
    GLint bound;
    // The previously bound texture is saved so that loading leaves the binding as it found it.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    // Nearest filtering keeps each glyph pixel sharp instead of blending it with its neighbours in
    // the atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, glyphAtlasWidth, glyphAtlasHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glBindTexture(GL_TEXTURE_2D, bound);
}

void bitmapTextRasterPos(float x, float y)
{
    // The queue is flushed first, so glyphs already queued draw with their own colour and viewport
    // before these are overwritten.
    bitmapTextFlush();
    float modelview[16];
    float projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, pending.viewport);
    glGetFloatv(GL_CURRENT_COLOR, pending.colour);
    raster = rasterPosition(x, y, modelview, projection, pending.viewport);
}

void bitmapTextCharacter(void *font, int character)
{
    GlyphQuad quad;
    // When placeGlyph yields no quad, the character adds nothing to the queue.
    if (!placeGlyph(font, character, raster, pending.viewport, quad))
        return;
    // A full queue is drawn before adding, so the 129th glyph starts a new batch.
    if (pending.glyphs == maxPendingGlyphs)
        bitmapTextFlush();
    pending.quads[pending.glyphs] = quad;
    pending.glyphs++;
}

void bitmapTextFlush()
{
    // An empty queue makes no GL calls at all.
    if (pending.glyphs == 0)
        return;
    SavedState saved = beginGlyphs();
    glBegin(GL_QUADS);
    for (int glyph = 0; glyph < pending.glyphs; glyph++) {
        const GlyphQuad &quad = pending.quads[glyph];
        // Corners go counter-clockwise from the lower left, with s0/t0 at the left and bottom.
        glTexCoord2f(quad.s0, quad.t0);
        glVertex2f(quad.left, quad.bottom);
        glTexCoord2f(quad.s1, quad.t0);
        glVertex2f(quad.right, quad.bottom);
        glTexCoord2f(quad.s1, quad.t1);
        glVertex2f(quad.right, quad.top);
        glTexCoord2f(quad.s0, quad.t1);
        glVertex2f(quad.left, quad.top);
    }
    glEnd();
    endGlyphs(saved);
    // The queue is emptied only after drawing, ready for the next run of text.
    pending.glyphs = 0;
}
