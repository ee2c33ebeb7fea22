// Reading a bitmap font back from the toolkit: each character drawn with
// glutBitmapCharacter into the current window and read from its back buffer.
#ifndef MOLLIBEK_TOOLS_FONTS_GLYPH_CAPTURE_H
#define MOLLIBEK_TOOLS_FONTS_GLYPH_CAPTURE_H

#include <string>

#include "fonts/captured_glyph.h"

// Opens a window of the toolkit's to draw in (glutInit first).
void openCaptureWindow();

// Captures one character; on anything the table could not hold exactly
// (pixels not whole, an origin or advance between pixels, a glyph too big)
// returns false and says why in problem.
bool captureGlyph(void *font, int character, CapturedGlyph &glyph, std::string &problem);

#endif
