// The toolkit's bitmap text mapped onto the tabled fonts drawn by
// bitmap_text.h, for a second build of the game's HUD beside the first.
#ifndef MOLLIBEK_TESTS_WEB_TEXT_BITMAP_TEXT_SHIMS_H
#define MOLLIBEK_TESTS_WEB_TEXT_BITMAP_TEXT_SHIMS_H

#include "platform/web/toolkit_fonts.h"
#include "tests/web_text/bitmap_text.h"

#define glRasterPos2f bitmapTextRasterPos
#define glutBitmapCharacter bitmapTextCharacter

#endif
