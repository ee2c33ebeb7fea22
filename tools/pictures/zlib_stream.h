// A zlib stream written by hand: one deflate block of the fixed Huffman
// codes, its matches found by hashing every three bytes. The icons are flat
// shapes, so repeated runs and rows are nearly all there is to gain; the
// output depends on nothing but the input, so committed files can be made
// again byte for byte.
#ifndef MOLLIBEK_TOOLS_ZLIB_STREAM_H
#define MOLLIBEK_TOOLS_ZLIB_STREAM_H

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> zlibStream(const std::vector<std::uint8_t> &data);

#endif
