/*
 * Builds a whole PNG file in memory from RGBA pixels. The eight-byte signature comes first, then
 * three chunks: IHDR with the size and pixel format, one IDAT holding every row prefixed by a
 * filter byte and compressed by zlibStream, and an empty IEND. putChunk writes each chunk as a
 * big-endian length, the type, the data and a CRC over type and data.
 */
#include "pictures/png_file.h"

#include <array>

#include "pictures/zlib_stream.h"

namespace {

std::uint32_t crc32(const std::uint8_t *data, std::size_t size)
{
    // Built once, on the first call. Entry n is n put through eight shift-and-xor steps, so the
    // main loop can consume a whole byte per lookup.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Big-endian, most significant byte first, as PNG stores every length and size.
void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

void putChunk(std::vector<std::uint8_t> &out, const char *type, const std::vector<std::uint8_t> &data)
{
    put32(out, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, so it starts counting after put32.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}

std::vector<std::uint8_t> pngFile(int width, int height, const std::vector<std::uint8_t> &rgba)
{
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(out, "IHDR", header);

    // Every row starts with filter type 0: the bytes as they are.
    std::vector<std::uint8_t> rows;
    // Precondition: rgba holds at least height * stride bytes, read one row at a time.
    std::size_t stride = std::size_t(width) * 4;
    for (int row = 0; row < height; ++row) {
        rows.push_back(0);
        rows.insert(rows.end(), rgba.begin() + row * stride, rgba.begin() + (row + 1) * stride);
    }
    putChunk(out, "IDAT", zlibStream(rows));
    putChunk(out, "IEND", {});
    return out;
}
