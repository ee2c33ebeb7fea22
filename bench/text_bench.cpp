// The HUD's texts drawn from the font table, as the browser build draws them,
// against the toolkit's bitmaps, as the desktop draws them. Runs in a real
// window (under Xvfb in the tests). Usage: text_bench [--quick]
//
//   every text of play   the status lines, the warning, the double power
//                        message and the lost texts: all that one frame of
//                        play can show at once (114 characters), each frame
//                        cleared and finished
#include <GL/freeglut.h>
#include <cstdio>
#include <cstring>

#include "bench_clock.h"
#include "core/camera.h"
#include "core/game_state.h"
#include "tests/web_text/bitmap_text.h"
#include "presentation/hud.h"
#include "tests/web_text/web_hud.h"

namespace {

void drawNothing()
{
}

template <typename Texts>
void frameOfTexts(Texts texts)
{
    glClear(GL_COLOR_BUFFER_BIT);
    texts();
    glFinish();
}

void byToolkit()
{
    frameOfTexts([] {
        drawStatusLines();
        drawWarning();
        drawDoublePowerMessage();
        drawLostTexts();
    });
}

void fromTable()
{
    frameOfTexts([] {
        webDrawStatusLines();
        webDrawWarning();
        webDrawDoublePowerMessage();
        webDrawLostTexts();
        bitmapTextFlush();
    });
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Mollibek");
    glutDisplayFunc(drawNothing);
    glutMainLoopEvent();
    bitmapTextLoad();

    resetVars();
    camx = 0.2f;
    camy = -0.3f;
    enemyspeed = 2.59f;
    hit = 3;
    booster = 150;
    fps = 59.94f;
    orientMe();
    glDisable(GL_TEXTURE_2D);

    const int batches = quick ? 1 : 15;
    const int calls = quick ? 2 : 100;
    Comparison texts = compareBest(batches, calls, [] {}, fromTable, byToolkit);
    std::printf("every text of play from the table  %8.3f ms   %5.2f x the toolkit's bitmaps (%.3f ms)\n",
                texts.measured / 1e6, texts.measured / texts.baseline, texts.baseline / 1e6);
    return 0;
}
