// The cost of the game's own frame against the unavoidable fill, and of
// start-up. Runs in a real window (under Xvfb in the tests) from the folder
// that holds the pictures. Usage: frame_bench [--quick]
//
//   start-up    from the start of main to the first frame on screen, as the
//               game does it: toolkit, window, the fourteen texture loads,
//               one frame, the swap
//   loads       the fourteen texture loads against reading the same files
//               with one read call each, and the part of them that is the
//               game's own work (reading and alpha) rather than GL's upload
//   frames      one real frame of play (scene, texts, the frame's rules)
//               against a bare frame that draws the same textured layers
//               with the same GL state; and the title frame against a bare
//               textured square
#include <GL/freeglut.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bare_layers.h"
#include "bench_clock.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "presentation/picture_files.h"
#include "presentation/texture_table.h"
#include "presentation/texturing.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<unsigned char> readBuffer(512 * 512 * 3);

// Once for each of the fourteen loads.
void readEveryFileInOneCall()
{
    for (const PictureFile &picture : pictureFiles)
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; ++slot) {
            std::FILE *file = std::fopen(picture.name, "rb");
            if (file == nullptr)
                continue;
            if (std::fread(readBuffer.data(), 1, std::size_t(picture.width) * picture.height * 3, file) == 0)
                std::fprintf(stderr, "frame_bench: %s is empty\n", picture.name);
            std::fclose(file);
        }
}

std::vector<unsigned char> pixelBuffer(512 * 512 * 4);

// The fourteen loads up to the pixel buffer, without the upload to GL.
void buildEveryTexturesPixels()
{
    for (const PictureFile &picture : pictureFiles)
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; ++slot)
            loadImagePixels(picture.name, picture.width, picture.height, slot, pixelBuffer.data());
}

void endFrame()
{
    glutSwapBuffers();
    glFinish();
}

void bareFrameOfPlay()
{
    drawBareLayersOfPlay();
    endFrame();
}

void bareTitleFrame()
{
    drawBareTitle();
    endFrame();
}

int elapsed = 0;

void gameFrame()
{
    drawFrame(elapsed += 8);
    endFrame();
}

} // namespace

int main(int argc, char **argv)
{
    const auto programStart = Clock::now();
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;

    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutInitWindowPosition(10, 10);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Mollibek");
    const auto loadStart = Clock::now();
    loadTextures();
    const double loadMs = millisecondsSince(loadStart);
    gameFrame();
    const double firstFrameMs = millisecondsSince(programStart);

    const int batches = quick ? 2 : 10;
    const int frames = quick ? 5 : 50;

    const double readMs = bestNanosecondsPerCall(quick ? 1 : 5, 1, [] {}, readEveryFileInOneCall) / 1e6;
    const double pixelsMs = bestNanosecondsPerCall(quick ? 1 : 5, 1, [] {}, buildEveryTexturesPixels) / 1e6;
    const Comparison play = compareBest(batches, frames, setUpPlay, gameFrame, bareFrameOfPlay);
    const Comparison title = compareBest(batches, frames, setUpTitle, gameFrame, bareTitleFrame);

    std::printf("start-up to the first frame  %8.1f ms\n", firstFrameMs);
    std::printf("fourteen texture loads       %8.1f ms   %5.2f x reading the same files in one call each (%.2f ms)\n",
                loadMs, loadMs / readMs, readMs);
    std::printf("  of which reading and alpha %8.1f ms   %5.2f x reading the same files in one call each\n",
                pixelsMs, pixelsMs / readMs);
    std::printf("frame of play                %8.3f ms   %5.2f x the bare textured layers (%.3f ms)\n",
                play.measured / 1e6, play.measured / play.baseline, play.baseline / 1e6);
    std::printf("title frame                  %8.3f ms   %5.2f x the bare title square (%.3f ms)\n",
                title.measured / 1e6, title.measured / title.baseline, title.baseline / 1e6);
    return 0;
}
