#include "platform/web/bitmap_text.h"

#include <GL/gl.h>
#include <cmath>
#include <vector>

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
    // The viewport it was set in, which the glyphs are placed in too.
    GLint viewport[4];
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
// current colour, the glyph comes out in that colour.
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

// The state the glyphs change, as it was before them.
struct SavedState {
    GLint matrixMode;
    GLint texture;
    GLint textureEnvMode;
    GLboolean alphaTest;
    GLint alphaFunc;
    GLfloat alphaRef;
};

// Window coordinates, one unit a pixel from the viewport's lower left, and
// the atlas with the alpha test: the glyph's set pixels pass in the current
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

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, raster.viewport[2], 0, raster.viewport[3], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    return saved;
}

// Texturing is left off, as texts are drawn: the browser's GL emulation
// cannot tell whether it was on.
void endGlyphs(const SavedState &saved)
{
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
void drawGlyph(const BitmapGlyph &glyph, const AtlasCell &cell)
{
    float left = std::floor(raster.x + bitmapSnap - glyph.xorig) - raster.viewport[0];
    float bottom = std::floor(raster.y + bitmapSnap - glyph.yorig) - raster.viewport[1];
    float right = left + glyph.width;
    float top = bottom + glyph.height;
    float s0 = float(cell.x) / atlasWidth;
    float s1 = float(cell.x + glyph.width) / atlasWidth;
    float t0 = float(cell.y) / atlasHeight;
    float t1 = float(cell.y + glyph.height) / atlasHeight;

    SavedState saved = beginGlyphs();
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(s0, t0);
    glVertex2f(left, bottom);
    glTexCoord2f(s1, t0);
    glVertex2f(right, bottom);
    glTexCoord2f(s1, t1);
    glVertex2f(right, top);
    glTexCoord2f(s0, t1);
    glVertex2f(left, top);
    glEnd();
    endGlyphs(saved);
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
    float modelview[16];
    float projection[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, raster.viewport);

    const float object[4] = {x, y, 0, 1};
    float eye[4];
    float clip[4];
    transformPoint(eye, modelview, object);
    transformPoint(clip, projection, eye);
    raster.valid = insideClipVolume(clip);
    if (!raster.valid)
        return;
    float reciprocal = 1.0f / clip[3];
    float halfWidth = raster.viewport[2] / 2.0f;
    float halfHeight = raster.viewport[3] / 2.0f;
    raster.x = clip[0] * reciprocal * halfWidth + (raster.viewport[0] + halfWidth);
    raster.y = clip[1] * reciprocal * halfHeight + (raster.viewport[1] + halfHeight);
}

void bitmapTextCharacter(void *font, int character)
{
    int number = atlasFontNumber(font);
    if (!raster.valid || number < 0 || character < 0 || character >= bitmapFontCodes)
        return;
    const BitmapGlyph &glyph = atlasFonts[number]->glyphs[character];
    if (glyph.width > 0)
        drawGlyph(glyph, cells[number][character]);
    raster.x += glyph.advance;
}
