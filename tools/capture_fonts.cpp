// capture_fonts: reads the toolkit's Helvetica bitmap fonts back from the
// installed freeglut and writes them as a C++ table for the browser build,
// which has no bitmap fonts of its own. Needs an X display (under
// tools/with-xvfb.sh, Mesa's software renderer).
//
//   capture_fonts FILE    writes the table to FILE
//
// Each character is drawn with glutBitmapCharacter at a known raster position
// and read back from the window; the committed platform/web/
// helvetica_bitmaps.cpp is its output, and a test makes it anew and compares.
#include <GL/freeglut.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "fonts/font_table_source.h"
#include "fonts/glyph_capture.h"

namespace {

// Every code glutBitmapCharacter takes.
const int codeCount = 256;

bool captureFont(void *font, CapturedFont &captured)
{
    captured.glyphs.resize(codeCount);
    for (int code = 0; code < codeCount; code++) {
        std::string problem;
        if (!captureGlyph(font, code, captured.glyphs[code], problem)) {
            std::fprintf(stderr, "capture_fonts: %s, character %d: %s\n", captured.toolkitName, code,
                         problem.c_str());
            return false;
        }
    }
    return true;
}

bool writeFile(const char *path, const std::string &text)
{
    std::FILE *file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "capture_fonts: cannot write %s: %s\n", path, std::strerror(errno));
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fclose(file) == 0 && written;
    if (!written)
        std::fprintf(stderr, "capture_fonts: cannot write %s: %s\n", path, std::strerror(errno));
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: capture_fonts FILE\n");
        return 2;
    }
    openCaptureWindow();

    std::vector<CapturedFont> fonts = {
        {"GLUT_BITMAP_HELVETICA_18", "bitmapHelvetica18", "helvetica18", {}},
        {"GLUT_BITMAP_HELVETICA_12", "bitmapHelvetica12", "helvetica12", {}},
    };
    if (!captureFont(GLUT_BITMAP_HELVETICA_18, fonts[0]) || !captureFont(GLUT_BITMAP_HELVETICA_12, fonts[1]))
        return 1;
    return writeFile(argv[1], fontTableSource(fonts)) ? 0 : 1;
}
