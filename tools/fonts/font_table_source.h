// The C++ source of a table of bitmap fonts, in the shape of
// platform/web/bitmap_font.h: the same text for the same glyphs, always.
#ifndef MOLLIBEK_TOOLS_FONTS_FONT_TABLE_SOURCE_H
#define MOLLIBEK_TOOLS_FONTS_FONT_TABLE_SOURCE_H

#include <string>
#include <vector>

#include "fonts/captured_glyph.h"

struct CapturedFont {
    const char *toolkitName; // as the toolkit's header calls it
    const char *tableName;   // the BitmapFont defined, e.g. bitmapHelvetica18
    const char *prefix;      // of its arrays, e.g. helvetica18
    std::vector<CapturedGlyph> glyphs; // one for each code from 0
};

std::string fontTableSource(const std::vector<CapturedFont> &fonts);

#endif
