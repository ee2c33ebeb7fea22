/*
 * Lays out the glyphs of both tabled fonts in one atlas, fills its texels, and places each glyph
 * as glBitmap would, with no GL state involved. The layout is worked out once, on first use, and
 * glyphAtlasHeight, fillGlyphAtlas and placeGlyph all read that same layout, so cells, height and
 * texels always agree. rasterPosition turns a point into a window position. placeGlyph takes that
 * position, gives the glyph's quad in window pixels and atlas coordinates, and moves the position
 * on.
 */
#include "platform/web/bitmap_glyphs.h"

#include <cmath>
#include <cstring>

namespace {

// A font's index here is its number in the layout's cells. atlasFontNumber finds it by comparing
// pointers.
const BitmapFont *const atlasFonts[] = {&bitmapHelvetica18, &bitmapHelvetica12};
const int atlasFontCount = sizeof atlasFonts / sizeof atlasFonts[0];

struct AtlasCell {
    short x;
    short y;
};

struct AtlasLayout {
    AtlasCell cells[atlasFontCount][bitmapFontCodes];
    int height;
};

// The smallest power of two not below n, so 158 gives 256 and any n up to 1 gives 1.
int nextPowerOfTwo(int n)
{
    int power = 1;
    while (power < n)
        power *= 2;
    return power;
}

// Glyphs go in font order, then code order, left to right. A glyph that would pass glyphAtlasWidth
// starts a new row one texel above the tallest glyph so far in the row. For example, x 500 with
// width 14 would reach 514, so it wraps. A glyph of no pixels still moves x by the one clear
// texel.
AtlasLayout laidOut()
{
    AtlasLayout layout;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int font = 0; font < atlasFontCount; font++) {
        for (int code = 0; code < bitmapFontCodes; code++) {
            const BitmapGlyph &glyph = atlasFonts[font]->glyphs[code];
            if (x + glyph.width > glyphAtlasWidth) {
                x = 0;
                y += rowHeight + 1;
                rowHeight = 0;
            }
            layout.cells[font][code] = {static_cast<short>(x), static_cast<short>(y)};
            x += glyph.width + 1;
            rowHeight = glyph.height > rowHeight ? glyph.height : rowHeight;
        }
    }
    layout.height = nextPowerOfTwo(y + rowHeight);
    return layout;
}

// A function-local static, so the layout is worked out on the first call only.
const AtlasLayout &layout()
{
    static const AtlasLayout atlas = laidOut();
    return atlas;
}

// The pixel is in byte column / 8 of the row, high bit first: column 10 is byte 1, mask 0x20.
bool pixelSet(const BitmapFont &font, const BitmapGlyph &glyph, int column, int row)
{
    int rowBytes = (glyph.width + 7) / 8;
    return (font.rows[glyph.firstByte + row * rowBytes + column / 8] & (0x80 >> (column % 8))) != 0;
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

// The point must satisfy -w <= c <= w on x, y and z; failing any one of them rejects the whole
// position, as GL does.
bool insideClipVolume(const float clip[4])
{
    for (int axis = 0; axis < 3; axis++)
        if (clip[axis] < -clip[3] || clip[axis] > clip[3])
            return false;
    return true;
}

// A raster position this little short of a whole pixel counts as that
// pixel for a bitmap on the desktop (Mesa), as measured there.
const float bitmapSnap = 1e-4f;

} // namespace

int glyphAtlasHeight()
{
    return layout().height;
}

void fillGlyphAtlas(unsigned char *rgba)
{
    // The buffer must hold the whole atlas. Zeroing it first leaves every texel outside a glyph
    // clear.
    std::memset(rgba, 0, std::size_t(glyphAtlasWidth) * glyphAtlasHeight() * 4);
    for (int font = 0; font < atlasFontCount; font++) {
        for (int code = 0; code < bitmapFontCodes; code++) {
            const BitmapGlyph &glyph = atlasFonts[font]->glyphs[code];
            const AtlasCell &cell = layout().cells[font][code];
            for (int row = 0; row < glyph.height; row++) {
                for (int column = 0; column < glyph.width; column++) {
                    if (!pixelSet(*atlasFonts[font], glyph, column, row))
                        continue;
                    // The glyph's bottom row goes to texel row cell.y, the same place t0 marks at
                    // the quad's bottom in placeGlyph.
                    std::size_t texel = std::size_t(cell.y + row) * glyphAtlasWidth + cell.x + column;
                    std::memset(rgba + texel * 4, 255, 4);
                }
            }
        }
    }
}

RasterPosition rasterPosition(float x, float y, const float modelview[16], const float projection[16],
                              const int viewport[4])
{
    const float object[4] = {x, y, 0, 1};
    float eye[4];
    float clip[4];
    transformPoint(eye, modelview, object);
    transformPoint(clip, projection, eye);
    if (!insideClipVolume(clip))
        return {false, 0, 0};
    // Divide by w, then map -1..1 onto the viewport: in a viewport of {0, 0, 800, 600}, x 0
    // becomes 400.
    float reciprocal = 1.0f / clip[3];
    float halfWidth = viewport[2] / 2.0f;
    float halfHeight = viewport[3] / 2.0f;
    return {true, clip[0] * reciprocal * halfWidth + (viewport[0] + halfWidth),
            clip[1] * reciprocal * halfHeight + (viewport[1] + halfHeight)};
}

// The quad covers the pixels glBitmap would set: its lower left pixel at
// floor(raster + snap - origin).
bool placeGlyph(const void *font, int character, RasterPosition &raster, const int viewport[4], GlyphQuad &quad)
{
    int number = atlasFontNumber(font);
    if (!raster.valid || number < 0 || character < 0 || character >= bitmapFontCodes)
        return false;
    const BitmapGlyph &glyph = atlasFonts[number]->glyphs[character];
    const AtlasCell &cell = layout().cells[number][character];
    // With raster.x 100.99995 and xorig 1, floor(100.99995 + 0.0001 - 1) gives 100.
    quad.left = std::floor(raster.x + bitmapSnap - glyph.xorig) - viewport[0];
    quad.bottom = std::floor(raster.y + bitmapSnap - glyph.yorig) - viewport[1];
    quad.right = quad.left + glyph.width;
    quad.top = quad.bottom + glyph.height;
    quad.s0 = float(cell.x) / glyphAtlasWidth;
    quad.t0 = float(cell.y) / glyphAtlasHeight();
    quad.s1 = float(cell.x + glyph.width) / glyphAtlasWidth;
    quad.t1 = float(cell.y + glyph.height) / glyphAtlasHeight();
    // The position moves even for a glyph of no pixels, so a space still spaces the text.
    raster.x += glyph.advance;
    return glyph.width > 0;
}
