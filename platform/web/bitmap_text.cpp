#include "platform/web/bitmap_text.h"

#include <GL/gl.h>
#include <cmath>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

const BitmapFont *const atlasFonts[] = {&bitmapHelvetica18, &bitmapHelvetica12};
const int atlasFontCount = sizeof atlasFonts / sizeof atlasFonts[0];

// Glyphs lie side by side in rows of the atlas, a clear texel between them.
const int atlasWidth = 512;
int atlasHeight;
GLuint atlasTexture;

struct AtlasCell {
    short x;
    short y;
};

AtlasCell cells[atlasFontCount][bitmapFontCodes];

struct RasterPosition {
    bool valid;
    float x;
    float y;
};

RasterPosition raster;

int nextPowerOfTwo(int n)
{
    int power = 1;
    while (power < n)
        power *= 2;
    return power;
}

void placeGlyphs()
{
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int font = 0; font < atlasFontCount; font++) {
        for (int code = 0; code < bitmapFontCodes; code++) {
            const BitmapGlyph &glyph = atlasFonts[font]->glyphs[code];
            if (x + glyph.width > atlasWidth) {
                x = 0;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            cells[font][code] = {static_cast<short>(x), static_cast<short>(y)};
            x += glyph.width + 1;
            rowHeight = glyph.height > rowHeight ? glyph.height : rowHeight;
        }
    }
    atlasHeight = nextPowerOfTwo(y + rowHeight);
}

bool pixelSet(const BitmapFont &font, const BitmapGlyph &glyph, int column, int row)
{
    int rowBytes = (glyph.width + 7) / 8;
    return (font.rows[glyph.firstByte + row * rowBytes + column / 8] & (0x80 >> (column % 8))) != 0;
}

// White where a glyph sets its pixel, clear elsewhere: modulated by the
// text's colour, the glyph comes out in that colour.
std::vector<unsigned char> atlasTexels()
{
    std::vector<unsigned char> rgba(std::size_t(atlasWidth) * atlasHeight * 4, 0);
    for (int font = 0; font < atlasFontCount; font++) {
        for (int code = 0; code < bitmapFontCodes; code++) {
            const BitmapGlyph &glyph = atlasFonts[font]->glyphs[code];
            const AtlasCell &cell = cells[font][code];
            for (int row = 0; row < glyph.height; row++) {
                for (int column = 0; column < glyph.width; column++) {
                    if (!pixelSet(*atlasFonts[font], glyph, column, row))
                        continue;
                    std::size_t texel = std::size_t(cell.y + row) * atlasWidth + cell.x + column;
                    for (int channel = 0; channel < 4; channel++)
                        rgba[texel * 4 + channel] = 255;
                }
            }
        }
    }
    return rgba;
}

int atlasFontNumber(const void *font)
{
    for (int number = 0; number < atlasFontCount; number++)
        if (font == atlasFonts[number])
            return number;
    return -1;
}

// column-major, as GL keeps its matrices
void transformPoint(float out[4], const float m[16], const float in[4])
{
    for (int row = 0; row < 4; row++)
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
}

bool insideClipVolume(const float clip[4])
{
    for (int axis = 0; axis < 3; axis++)
        if (clip[axis] < -clip[3] || clip[axis] > clip[3])
            return false;
    return true;
}

// The glyphs of the text being written, waiting to be drawn together in one
// draw: in the colour and the viewport of their raster position.
const int maxPendingGlyphs = 128;

struct PendingText {
    int glyphs;
    GLfloat colour[4];
    GLint viewport[4];
    // left, bottom, right, top: window pixels from the viewport's corner
    float corners[maxPendingGlyphs][4];
    // s0, t0, s1, t1 in the atlas
    float texels[maxPendingGlyphs][4];
};

PendingText pending;

#ifdef __EMSCRIPTEN__
// The browser's GL emulation (-sLEGACY_GL_EMULATION) keeps the current
// colour to itself: glGet does not know it.
void readCurrentColour(GLfloat colour[4])
{
    EM_ASM({ HEAPF32.set(GLImmediate.clientColor, $0 >> 2); }, colour);
}

// As soon as the code of this frame returns, before the browser shows it.
void flushAfterThisFrame()
{
    EM_ASM({ queueMicrotask(function() { _bitmapTextFlushAfterFrame(); }); });
}
#else
void readCurrentColour(GLfloat colour[4])
{
    glGetFloatv(GL_CURRENT_COLOR, colour);
}

void flushAfterThisFrame()
{
}
#endif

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
    readCurrentColour(saved.colour);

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
    glAlphaFunc(GL_GREATER, 0);
    glColor4fv(pending.colour);
    return saved;
}

// Texturing is left off, as texts are drawn: the browser's GL emulation
// cannot tell whether it was on.
void endGlyphs(const SavedState &saved)
{
    glColor4fv(saved.colour);
    glAlphaFunc(saved.alphaFunc, saved.alphaRef);
    if (!saved.alphaTest)
        glDisable(GL_ALPHA_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, saved.textureEnvMode);
    glBindTexture(GL_TEXTURE_2D, saved.texture);
    glDisable(GL_TEXTURE_2D);

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(saved.matrixMode);
}

// A raster position this little short of a whole pixel counts as that
// pixel for a bitmap on the desktop (Mesa), as measured there.
const float bitmapSnap = 1e-4f;

// The glyph's quad over the pixels glBitmap would set: its lower left pixel
// at floor(raster + snap - origin).
void addGlyph(const BitmapGlyph &glyph, const AtlasCell &cell)
{
    if (pending.glyphs == maxPendingGlyphs)
        bitmapTextFlush();
    if (pending.glyphs == 0)
        flushAfterThisFrame();
    float *corners = pending.corners[pending.glyphs];
    corners[0] = std::floor(raster.x + bitmapSnap - glyph.xorig) - pending.viewport[0];
    corners[1] = std::floor(raster.y + bitmapSnap - glyph.yorig) - pending.viewport[1];
    corners[2] = corners[0] + glyph.width;
    corners[3] = corners[1] + glyph.height;
    float *texels = pending.texels[pending.glyphs];
    texels[0] = float(cell.x) / atlasWidth;
    texels[1] = float(cell.y) / atlasHeight;
    texels[2] = float(cell.x + glyph.width) / atlasWidth;
    texels[3] = float(cell.y + glyph.height) / atlasHeight;
    pending.glyphs++;
}

} // namespace

void bitmapTextLoad()
{
    placeGlyphs();
    std::vector<unsigned char> rgba = atlasTexels();
    GLint bound;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlasWidth, atlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, bound);
}

// In single precision, as GL computes it.
void bitmapTextRasterPos(float x, float y)
{
    bitmapTextFlush();
    float modelview[16];
    float projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, pending.viewport);
    readCurrentColour(pending.colour);

    const float object[4] = {x, y, 0, 1};
    float eye[4];
    float clip[4];
    transformPoint(eye, modelview, object);
    transformPoint(clip, projection, eye);
    raster.valid = insideClipVolume(clip);
    if (!raster.valid)
        return;
    float reciprocal = 1.0f / clip[3];
    float halfWidth = pending.viewport[2] / 2.0f;
    float halfHeight = pending.viewport[3] / 2.0f;
    raster.x = clip[0] * reciprocal * halfWidth + (pending.viewport[0] + halfWidth);
    raster.y = clip[1] * reciprocal * halfHeight + (pending.viewport[1] + halfHeight);
}

void bitmapTextCharacter(void *font, int character)
{
    int number = atlasFontNumber(font);
    if (!raster.valid || number < 0 || character < 0 || character >= bitmapFontCodes)
        return;
    const BitmapGlyph &glyph = atlasFonts[number]->glyphs[character];
    if (glyph.width > 0)
        addGlyph(glyph, cells[number][character]);
    raster.x += glyph.advance;
}

void bitmapTextFlush()
{
    if (pending.glyphs == 0)
        return;
    SavedState saved = beginGlyphs();
    glBegin(GL_QUADS);
    for (int glyph = 0; glyph < pending.glyphs; glyph++) {
        const float *corners = pending.corners[glyph];
        const float *texels = pending.texels[glyph];
        glTexCoord2f(texels[0], texels[1]);
        glVertex2f(corners[0], corners[1]);
        glTexCoord2f(texels[2], texels[1]);
        glVertex2f(corners[2], corners[1]);
        glTexCoord2f(texels[2], texels[3]);
        glVertex2f(corners[2], corners[3]);
        glTexCoord2f(texels[0], texels[3]);
        glVertex2f(corners[0], corners[3]);
    }
    glEnd();
    endGlyphs(saved);
    pending.glyphs = 0;
}

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void bitmapTextFlushAfterFrame()
{
    bitmapTextFlush();
}
#endif
