// Text in the tabled bitmap fonts (bitmap_font.h) as glBitmap places it: a
// raster position worked out from a point as glRasterPos2f does, and for each
// character the window pixels its glyph covers and where the glyph lies in a
// texture that holds every glyph of both fonts (the atlas). Plain arithmetic,
// so that it is tested natively against the toolkit's bitmaps; the page's
// renderer draws the glyphs it places.
#ifndef MOLLIBEK_PLATFORM_WEB_BITMAP_GLYPHS_H
#define MOLLIBEK_PLATFORM_WEB_BITMAP_GLYPHS_H

#include "platform/web/bitmap_font.h"

// The atlas: glyphs side by side in rows, a clear texel between them, white
// where a glyph sets its pixel and clear elsewhere.
const int glyphAtlasWidth = 512;
int glyphAtlasHeight();
// Fills glyphAtlasWidth * glyphAtlasHeight() RGBA texels, rows top first.
void fillGlyphAtlas(unsigned char *rgba);

struct RasterPosition {
    bool valid;
    // window pixels from the lower left of the window
    float x;
    float y;
};

// (x, y, 0, 1) through the modelview and projection matrices (column by
// column, as GL keeps them) and the viewport (x, y, width, height) to a
// window position, in single precision as GL works it out; no position at
// all when the point lies outside the clip volume.
RasterPosition rasterPosition(float x, float y, const float modelview[16], const float projection[16],
                              const int viewport[4]);

struct GlyphQuad {
    // window pixels from the viewport's lower left corner
    float left, bottom, right, top;
    // the atlas coordinates at the glyph's lower left and upper right corners
    float s0, t0, s1, t1;
};

// As glutBitmapCharacter: places the character's glyph at the raster
// position and moves the position on by its advance. False, and nothing
// placed, for a glyph without pixels, a font that is not one of the table's,
// a code outside 0 to 255, or no raster position.
bool placeGlyph(const void *font, int character, RasterPosition &raster, const int viewport[4], GlyphQuad &quad);

#endif
