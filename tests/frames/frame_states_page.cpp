// The page that draws frame_states's states in the browser, as the game's
// page draws its frames: the game's window, pictures and renderer, and no
// loop of its own. The test sets a state's every variable, then draws its
// frame and reads the canvas back before the browser shows it:
//
//   Module._frameStateSet(number, element, bits)   as game_state_bits.h
//   Module._frameStateDraw(elapsedMs)              the camera placed as the
//                                                  tick places it, one frame
//   Module._frameStateMagnify(nearest)             every picture magnified
//                                                  nearest (1) or linear (0)
#include <GL/glut.h>
#include <cstdint>
#include <emscripten/emscripten.h>

#include "core/camera.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "platform/web/page_events.h"
#include "presentation/texture_table.h"
#include "tests/frames/game_state_bits.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void frameStateSet(int number, int element, std::uint32_t bits)
{
    setGameVariableBits(number, element, bits);
}

// Where a picture is drawn one texel a pixel, a renderer may take each
// sample either way: the same frame drawn both ways bounds what another
// renderer may draw.
EMSCRIPTEN_KEEPALIVE void frameStateMagnify(int nearest)
{
    for (int slot = 0; slot < textureSlotCount; slot++) {
        glBindTexture(GL_TEXTURE_2D, texName[slot]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest != 0 ? GL_NEAREST : GL_LINEAR);
    }
}

EMSCRIPTEN_KEEPALIVE void frameStateDraw(int elapsedMs)
{
    orientMe();
    drawFrame(elapsedMs);
    glutSwapBuffers();
}
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutCreateWindow("Mollibek");
    loadTextures();
    reportFirstFrame();
    return 0;
}
