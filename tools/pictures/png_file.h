// PNG files written by hand: 8-bit RGBA, every row unfiltered, the image
// data deflated (zlib_stream.h).
#ifndef MOLLIBEK_TOOLS_PNG_FILE_H
#define MOLLIBEK_TOOLS_PNG_FILE_H

#include <cstdint>
#include <vector>

// The bytes of a PNG file of the given RGBA pixels, rows top first.
std::vector<std::uint8_t> pngFile(int width, int height, const std::vector<std::uint8_t> &rgba);

#endif
