// Text drawn twice over the same picture, once by the toolkit and once from
// the tabled fonts (tests/web_text/bitmap_text), to compare the two readings.
#ifndef MOLLIBEK_TESTS_WEB_TEXT_WEB_TEXT_FIXTURE_H
#define MOLLIBEK_TESTS_WEB_TEXT_WEB_TEXT_FIXTURE_H

#include "tests/presentation/drawing_fixture.h"

// The game's window and pictures, and the glyph atlas loaded once.
class WebText : public TexturedDrawing {
protected:
    void SetUp() override;

    // A new frame with the title picture behind, texturing and blending
    // left off as the frame leaves them for its texts.
    static void titleBackground();

    // Window coordinates (one unit a pixel from the lower left) for what
    // draw does, then the game's own projection again.
    static void inWindowPixels(void (*draw)());
};

// "differ in N pixels, from (left, bottom) to (right, top)"
std::string whereTheyDiffer(const BackBuffer &a, const BackBuffer &b);

#endif
