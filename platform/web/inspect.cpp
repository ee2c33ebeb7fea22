// What the page's tests read of the game while it runs: the ship's place,
// the game's clock as the game last read it, whether the game's key table
// holds a key, and each picture file as the game reads it. Exported to the
// page's script as Module._webShipX() and so on.
#include <cstdint>
#include <cstdio>

#include <emscripten/emscripten.h>

#include "controls/keyboard.h"
#include "core/game_state.h"
#include "presentation/picture_files.h"

namespace {

std::uint32_t crc32(std::uint32_t crc, const unsigned char *bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length; i++) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; bit++)
            crc = (crc & 1) ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc;
}

}

extern "C" {

EMSCRIPTEN_KEEPALIVE double webShipX()
{
    return shipx;
}

EMSCRIPTEN_KEEPALIVE double webShipY()
{
    return shipy;
}

EMSCRIPTEN_KEEPALIVE int webElapsedMs()
{
    return mytime;
}

// 1 while the game holds the key with this character, else 0.
EMSCRIPTEN_KEEPALIVE int webKeyHeld(int c)
{
    return c >= 0 && c < 256 && keyHeld(static_cast<unsigned char>(c)) ? 1 : 0;
}

// The CRC-32 of the picture file the game reads as its picture `index` (in
// the order of presentation/picture_files.h), read as the game reads it, by
// its name from the working folder; -1 where there is no such file.
EMSCRIPTEN_KEEPALIVE double webPictureCrc32(int index)
{
    if (index < 0 || index >= pictureFileCount)
        return -1;
    std::FILE *file = std::fopen(pictureFiles[index].name, "rb");
    if (!file)
        return -1;
    unsigned char chunk[4096];
    std::uint32_t crc = 0xffffffffu;
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        crc = crc32(crc, chunk, got);
    std::fclose(file);
    return crc ^ 0xffffffffu;
}
}
