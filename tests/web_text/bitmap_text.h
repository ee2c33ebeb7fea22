// Text in the tabled fonts drawn with OpenGL 1.1 on the desktop, where the
// toolkit's own bitmaps can be read beside it: the glyphs that
// platform/web/bitmap_glyphs places, drawn as textured quads, one draw a
// text. Stands in for glRasterPos2f and glutBitmapCharacter, sets the same
// pixels glBitmap sets with texturing off, the state in which the game draws
// its texts, and leaves the GL state as it found it (texturing off).
#ifndef MOLLIBEK_TESTS_WEB_TEXT_BITMAP_TEXT_H
#define MOLLIBEK_TESTS_WEB_TEXT_BITMAP_TEXT_H

#include "platform/web/bitmap_font.h"

// Makes the atlas texture. Once, after the GL context exists and before the
// first text.
void bitmapTextLoad();

// As glRasterPos2f, latching the current colour as GL does.
void bitmapTextRasterPos(float x, float y);

// As glutBitmapCharacter with a BitmapFont.
void bitmapTextCharacter(void *font, int character);

// Draws the glyphs still waiting. The glyphs of one text are drawn together
// in one draw: when the next raster position is set, and when this is called.
void bitmapTextFlush();

#endif
