// One character of a bitmap font as the toolkit draws it: the pixels it sets,
// where they lie from the raster position, and how far it moves on.
#ifndef MOLLIBEK_TOOLS_FONTS_CAPTURED_GLYPH_H
#define MOLLIBEK_TOOLS_FONTS_CAPTURED_GLYPH_H

#include <vector>

struct CapturedGlyph {
    // The smallest rectangle that holds every pixel set (none: 0 x 0).
    int width = 0;
    int height = 0;
    // Its lower left pixel lies xorig pixels left of and yorig below the
    // pixel that holds the raster position.
    int xorig = 0;
    int yorig = 0;
    // How far right the raster position moves after the character.
    int advance = 0;
    // Rows bottom first, (width + 7) / 8 bytes a row, the leftmost pixel in
    // the high bit: the layout glBitmap takes.
    std::vector<unsigned char> rows;
};

#endif
