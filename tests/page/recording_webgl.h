// The WebGL side of the page's renderer (platform/web/page_webgl.h) as a
// record of what it was asked to do, for testing the renderer natively.
#ifndef MOLLIBEK_TESTS_PAGE_RECORDING_WEBGL_H
#define MOLLIBEK_TESTS_PAGE_RECORDING_WEBGL_H

#include <map>
#include <string>
#include <vector>

#include "platform/web/page_webgl.h"

struct RecordedTexture {
    int width, height;
    int minFilter, magFilter, wrapS, wrapT;
    std::vector<unsigned char> rgba;
    int uploads;
};

struct RecordedDraws {
    std::vector<PageVertex> vertices;
    std::vector<PageDraw> draws;
};

struct WebglRecord {
    // "clear" and "draw" in the order asked
    std::vector<std::string> calls;
    std::vector<RecordedDraws> frames;
    std::map<int, RecordedTexture> textures;
    int rebuilds = 0;
};

extern WebglRecord webglRecord;

#endif
