// Bitmap fonts as tables, for a toolkit without bitmap fonts of its own: for
// each character code the pixels glBitmap would draw, where, and how far the
// raster position then moves. The two fonts the game uses are read back from
// the desktop toolkit by tools/capture_fonts (helvetica_bitmaps.cpp).
#ifndef MOLLIBEK_PLATFORM_WEB_BITMAP_FONT_H
#define MOLLIBEK_PLATFORM_WEB_BITMAP_FONT_H

// Codes 0 to 255, one glyph each (a glyph of no pixels draws nothing).
const int bitmapFontCodes = 256;

struct BitmapGlyph {
    short width;
    short height;
    // The lower left pixel lies xorig pixels left of and yorig below the
    // pixel that holds the raster position.
    short xorig;
    short yorig;
    // How far right the raster position moves after the glyph.
    short advance;
    // Where the glyph's rows start in its font's rows.
    int firstByte;
};

struct BitmapFont {
    const BitmapGlyph *glyphs;
    // Each glyph's rows bottom first, (width + 7) / 8 bytes a row, the
    // leftmost pixel in the high bit: glBitmap's layout.
    const unsigned char *rows;
};

extern const BitmapFont bitmapHelvetica18;
extern const BitmapFont bitmapHelvetica12;

#endif
