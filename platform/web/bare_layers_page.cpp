// The bare layers page: the game's pictures loaded as the game loads them,
// and on every animation frame the same textured layers as a frame of play,
// drawn with plain WebGL: their corners worked out once, in one buffer, one
// draw a picture. The least that a frame of play can cost the page.
#include <GLES2/gl2.h>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <vector>

#include "platform/web/page_events.h"
#include "platform/web/page_webgl.h"
#include "presentation/picture_files.h"
#include "presentation/texturing.h"
#include "simulation/board_geometry.h"

namespace {

// A frame of play mid-game, as the desktop's frame benchmark draws it, with
// the camera on the ship.
struct Layer {
    int slot;
    float x, y, angle, halfSize;
};

const float shipX = 0.2f;
const float shipY = -0.3f;

const Layer layers[] = {
    {firstPlanetSlot, -0.3f, 0.2f, 0, 0.25f},
    {boardSlot, 0, 0, 0, 1},
    {platformSlot, 0, 0, 200, 1},
    {discSlot, -0.4f, 0.1f, 0, 0.0625f},
    {shipSlot, shipX, shipY, 30, 0.125f},
    {enemySlot, 0.5f, 0.5f, 0, 0.125f},
    {pocketRestSlot, float(leftPocket.x), float(leftPocket.y), 0, 0.125f},
    {pocketRestSlot, float(rightPocket.x), float(rightPocket.y), 0, 0.125f},
    {pocketRestSlot, float(topPocket.x), float(topPocket.y), 0, 0.125f},
};

std::vector<PageVertex> vertices;
std::vector<PageDraw> draws;

void addQuad(int slot, bool blend, const float corners[4][2], const float texels[4][2])
{
    draws.push_back({int(vertices.size()), 6, slot, blend, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    for (int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back({corners[corner][0] - shipX, corners[corner][1] - shipY, texels[corner][0],
                            texels[corner][1], 1, 1, 1, 1});
}

void addLayers()
{
    const float starCorners[4][2] = {{shipX - 5, shipY / 2 - 5}, {shipX - 5, shipY / 2 + 5},
                                     {shipX + 5, shipY / 2 + 5}, {shipX + 5, shipY / 2 - 5}};
    const float starTexels[4][2] = {{0, 1}, {0, -4}, {5, -4}, {5, 1}};
    addQuad(starsSlot, false, starCorners, starTexels);
    const float texels[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const Layer &layer : layers) {
        const float h = layer.halfSize;
        const float radians = -layer.angle * M_PI / 180;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const float square[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
        float corners[4][2];
        for (int corner = 0; corner < 4; corner++) {
            corners[corner][0] = layer.x + c * square[corner][0] - s * square[corner][1];
            corners[corner][1] = layer.y + s * square[corner][0] + c * square[corner][1];
        }
        addQuad(layer.slot, true, corners, texels);
    }
}

void loadPictures()
{
    for (const PictureFile &picture : pictureFiles) {
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; slot++) {
            std::vector<unsigned char> rgba(std::size_t(picture.width) * picture.height * 4);
            loadImagePixels(picture.name, picture.width, picture.height, slot, rgba.data());
            webglTexture(slot, {picture.width, picture.height, GL_NEAREST, GL_LINEAR, GL_REPEAT, GL_REPEAT,
                                rgba.data()});
        }
    }
}

bool frameShown;

EM_BOOL animationFrame(double, void *)
{
    webglClear();
    webglDraw(vertices.data(), int(vertices.size()), draws.data(), int(draws.size()));
    if (!frameShown) {
        frameShown = true;
        reportFirstFrame();
    }
    return EM_TRUE;
}

} // namespace

int main()
{
    int width;
    int height;
    if (!webglMakeContext(width, height))
        return 1;
    webglRebuild();
    loadPictures();
    addLayers();
    emscripten_request_animation_frame_loop(animationFrame, nullptr);
    emscripten_exit_with_live_runtime();
}
