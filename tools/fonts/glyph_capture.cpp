#include "fonts/glyph_capture.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cmath>

namespace {

const int windowSize = 256;
// The raster position is set in the pixel at (origin, origin), the middle of
// the window; a glyph must stay clear of the window's edges.
const int origin = windowSize / 2;

struct Reading {
    std::vector<unsigned char> rgb; // the whole window, bottom row first
    float moveX = 0;
    float moveY = 0;
};

struct Box {
    int count = 0;
    int left = windowSize;
    int bottom = windowSize;
    int right = -1;
    int top = -1;
};

void drawNothing()
{
}

// White on black, window coordinates: one unit a pixel from the lower left.
void prepareToDraw()
{
    glViewport(0, 0, windowSize, windowSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowSize, 0, windowSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glColor3f(1, 1, 1);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The character drawn with the raster position (dx, dy) into the pixel at
// (origin, origin).
Reading drawCharacter(void *font, int character, float dx, float dy)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos2f(origin + dx, origin + dy);
    GLfloat before[4];
    GLfloat after[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, before);
    glutBitmapCharacter(font, character);
    glGetFloatv(GL_CURRENT_RASTER_POSITION, after);

    Reading reading;
    reading.rgb.resize(windowSize * windowSize * 3);
    glReadPixels(0, 0, windowSize, windowSize, GL_RGB, GL_UNSIGNED_BYTE, reading.rgb.data());
    reading.moveX = after[0] - before[0];
    reading.moveY = after[1] - before[1];
    return reading;
}

bool set(const Reading &reading, int x, int y)
{
    return reading.rgb[(y * windowSize + x) * 3] != 0;
}

// Every pixel black or white: drawn wholly or not at all.
bool wholePixels(const Reading &reading)
{
    for (unsigned char channel : reading.rgb)
        if (channel != 0 && channel != 255)
            return false;
    return true;
}

Box setPixels(const Reading &reading)
{
    Box box;
    for (int y = 0; y < windowSize; y++) {
        for (int x = 0; x < windowSize; x++) {
            if (!set(reading, x, y))
                continue;
            box.count++;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    }
    return box;
}

bool touchesEdge(const Box &box)
{
    return box.left == 0 || box.bottom == 0 || box.right == windowSize - 1 || box.top == windowSize - 1;
}

void keepPixels(const Reading &reading, const Box &box, CapturedGlyph &glyph)
{
    glyph.width = box.right - box.left + 1;
    glyph.height = box.top - box.bottom + 1;
    glyph.xorig = origin - box.left;
    glyph.yorig = origin - box.bottom;
    int rowBytes = (glyph.width + 7) / 8;
    glyph.rows.assign(rowBytes * glyph.height, 0);
    for (int row = 0; row < glyph.height; row++)
        for (int column = 0; column < glyph.width; column++)
            if (set(reading, box.left + column, box.bottom + row))
                glyph.rows[row * rowBytes + column / 8] |= 0x80 >> (column % 8);
}

} // namespace

void openCaptureWindow()
{
    glutInitWindowSize(windowSize, windowSize);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutCreateWindow("capture_fonts");
    glutDisplayFunc(drawNothing);
    glutMainLoopEvent();
    prepareToDraw();
}

bool captureGlyph(void *font, int character, CapturedGlyph &glyph, std::string &problem)
{
    glyph = CapturedGlyph();
    Reading centred = drawCharacter(font, character, 0.5f, 0.5f);
    if (!wholePixels(centred)) {
        problem = "pixels drawn partly";
        return false;
    }
    if (centred.moveY != 0 || centred.moveX != std::floor(centred.moveX)) {
        problem = "the raster position moves by a fraction of a pixel or upwards";
        return false;
    }
    glyph.advance = static_cast<int>(centred.moveX);

    Box box = setPixels(centred);
    if (box.count == 0)
        return true;
    if (touchesEdge(box)) {
        problem = "the glyph does not fit the window";
        return false;
    }
    keepPixels(centred, box, glyph);

    // A fractional origin would move the glyph by a pixel somewhere within
    // the raster position's pixel.
    for (float within : {0.02f, 0.98f}) {
        if (drawCharacter(font, character, within, within).rgb != centred.rgb) {
            problem = "the glyph's origin lies between pixels";
            return false;
        }
    }
    return true;
}
