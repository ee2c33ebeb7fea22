// Text in the tabled bitmap fonts (bitmap_font.h), drawn as textured quads
// with OpenGL 1.1 alone, one draw a text: stands in for glRasterPos2f and
// glutBitmapCharacter where the toolkit has no bitmap fonts. Sets the same
// pixels glBitmap sets with texturing off, the state in which the game draws
// its texts, and leaves the GL state as it found it (texturing off).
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

// As glutBitmapCharacter with a BitmapFont: the glyph at the raster
// position, which then moves on by its advance; nothing from no position,
// nor for a code outside 0 to 255. In the colour that bitmapTextRasterPos
// latched, as glRasterPos2f does.
void bitmapTextCharacter(void *font, int character);

// Draws the glyphs still waiting. The glyphs of one text are drawn together
// in one draw: when the next raster position is set, when this is called, and
// in the browser as soon as the code of the frame returns, before the page
// shows it. So nothing else may be drawn between a text and the next or the
// frame's end: the game draws its texts last.
void bitmapTextFlush();

#endif
