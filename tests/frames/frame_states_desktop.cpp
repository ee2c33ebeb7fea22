// frame_states_desktop: draws each state that frame_states wrote in the
// desktop game's window (under an X server), one frame each, as the game
// draws it after that tick, and writes every frame as a binary PPM picture,
// frame_N.ppm, rows top first.
//
//   frame_states_desktop STATES.txt OUT_FOLDER [--plant FAULT]
//
// Started in the folder of the pictures. --plant draws every frame with one
// fault planted in the game's GL calls (planted_faults.h), for showing that
// the page's frames compared with such frames fail.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/camera.h"
#include "core/frame.h"
#include "presentation/texture_table.h"
#include "tests/frames/game_state_bits.h"
#include "tests/frames/planted_faults.h"
#include "tests/support/gl_window.h"

namespace {

void writePicture(const BackBuffer &picture, const std::string &file)
{
    std::FILE *out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        std::perror(file.c_str());
        return;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", picture.width, picture.height);
    const std::size_t row = std::size_t(picture.width) * 3;
    for (int y = picture.height - 1; y >= 0; y--)
        std::fwrite(picture.rgb.data() + y * row, 1, row, out);
    std::fclose(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--plant") == 0)) {
        std::fprintf(stderr, "usage: frame_states_desktop STATES.txt OUT_FOLDER [--plant FAULT]\n");
        return 2;
    }
    if (argc == 5 && !plantFault(argv[4])) {
        std::fprintf(stderr, "frame_states_desktop: no fault called %s\n", argv[4]);
        return 2;
    }
    std::FILE *states = std::fopen(argv[1], "r");
    if (states == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    openGameWindow();
    loadTextures();

    char line[256];
    int count = 0;
    int elapsedMs = 0;
    while (std::fgets(line, sizeof line, states) != nullptr) {
        int number;
        int element;
        unsigned bits;
        if (std::strncmp(line, "state ", 6) == 0) {
            const char *lastSpace = std::strrchr(line, ' ');
            elapsedMs = std::atoi(lastSpace + 1);
        } else if (std::strncmp(line, "end", 3) == 0) {
            orientMe();
            drawFrame(elapsedMs);
            writePicture(readBackBuffer(), std::string(argv[2]) + "/frame_" + std::to_string(count) + ".ppm");
            count++;
        } else if (std::sscanf(line, "%d %d %u", &number, &element, &bits) == 3) {
            setGameVariableBits(number, element, std::uint32_t(bits));
        }
    }
    std::fclose(states);
    std::printf("frame_states_desktop: %d frames\n", count);
    return 0;
}
