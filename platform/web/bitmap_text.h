// Text in the tabled bitmap fonts (bitmap_font.h), drawn as textured quads
// with OpenGL 1.1 alone: stands in for glRasterPos2f and glutBitmapCharacter
// where the toolkit has no bitmap fonts. Sets the same pixels glBitmap sets
// with texturing off, the state in which the game draws its texts.
#ifndef MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_H
#define MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_H

#include "platform/web/bitmap_font.h"

// Makes the one texture that holds every glyph of both fonts. Once, after the
// GL context exists and before the first text.
void bitmapTextLoad();

// As glRasterPos2f: (x, y) through the current modelview and projection
// matrices and the viewport to a window position, which is no position at
// all when the point lies outside the clip volume.
void bitmapTextRasterPos(float x, float y);

// As glutBitmapCharacter with a BitmapFont: draws the glyph at the raster
// position, then moves the position on by its advance; nothing from no
// position, nor for a code outside 0 to 255. The glyph takes the current
// colour, which is the colour glRasterPos2f latches as long as the colour
// stays as it was from the raster position to the characters: the game sets
// its colour before each text.
void bitmapTextCharacter(void *font, int character);

#endif
