/*
 * Implements the WebText fixture: SetUp loads the glyph atlas at most once per program, after
 * TexturedDrawing::SetUp and never for a skipped test; the helpers prepare a frame and a
 * pixel-exact projection, and whereTheyDiffer turns a pixel comparison into a message.
 */
#include "tests/web_text/web_text_fixture.h"

#include <GL/gl.h>
#include <sstream>

#include "tests/web_text/bitmap_text.h"
#include "presentation/scene.h"

void WebText::SetUp()
{
    TexturedDrawing::SetUp();
    static bool loaded = false;
    if (IsSkipped() || loaded)
        return;
    bitmapTextLoad();
    loaded = true;
}

void WebText::titleBackground()
{
    startFrame();
    drawTitleScreen();
}

void WebText::inWindowPixels(void (*draw)())
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 512, 0, 512, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw();
    // Ends with both matrices reset to identity and the modelview matrix current.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

std::string whereTheyDiffer(const BackBuffer &a, const BackBuffer &b)
{
    PixelBox box = differences(a, b, 0);
    std::ostringstream text;
    text << "differ in " << box.count << " pixels, from (" << box.left << ", " << box.bottom << ") to ("
         << box.right << ", " << box.top << ")";
    return text.str();
}
