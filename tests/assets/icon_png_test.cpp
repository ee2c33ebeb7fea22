// The desktop icons are PNG files that any reader takes, one at each size of
// the icon theme: the signature, an RGBA header of the size in the file's
// path, chunks whose CRCs hold, and image data that zlib inflates to every
// row, each with a filter type.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t bigEndian32(const Bytes &b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Bit by bit, as the PNG standard defines it.
std::uint32_t crc32(const Bytes &b, std::size_t from, std::size_t to)
{
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= b[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

struct Chunk {
    std::string type;
    Bytes data;
};

class IconPng : public testing::TestWithParam<int> {
protected:
    // Made once for the suite; left empty if make_assets fails.
    static void SetUpTestSuite()
    {
        TemporaryFolder out;
        ASSERT_EQ(runMakeAssets({"--icons", out.path()}, out.path() + "/errors.txt"), 0);
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            std::string name = std::to_string(size) + "x" + std::to_string(size);
            files[size] = readFile(out.path() + "/" + name + "/apps/mollibek.png");
        }
    }

    void SetUp() override { file = files[GetParam()]; }

    // The chunks after the signature, each checked against its CRC.
    std::vector<Chunk> chunks() const
    {
        std::vector<Chunk> found;
        std::size_t at = 8;
        while (at + 12 <= file.size()) {
            std::uint32_t length = bigEndian32(file, at);
            if (at + 12 + length > file.size()) {
                ADD_FAILURE() << "a chunk runs past the end of the file";
                break;
            }
            Chunk chunk{std::string(file.begin() + at + 4, file.begin() + at + 8),
                        Bytes(file.begin() + at + 8, file.begin() + at + 8 + length)};
            EXPECT_EQ(bigEndian32(file, at + 8 + length), crc32(file, at + 4, at + 8 + length)) << chunk.type;
            found.push_back(chunk);
            at += 12 + length;
        }
        EXPECT_EQ(at, file.size());
        return found;
    }

    static std::map<int, Bytes> files;
    Bytes file;
};

std::map<int, Bytes> IconPng::files;

TEST_P(IconPng, HasTheSignatureAndAnRgbaHeaderOfItsSize)
{
    unsigned size = GetParam();
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    std::vector<Chunk> all = chunks();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().type, "IHDR");
    const Bytes &header = all.front().data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian32(header, 0), size);
    EXPECT_EQ(bigEndian32(header, 4), size);
    EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, 6, 0, 0, 0}));
    EXPECT_EQ(all.back().type, "IEND");
    EXPECT_TRUE(all.back().data.empty());
}

TEST_P(IconPng, ImageDataIsACompleteZlibStream)
{
    std::size_t size = GetParam();
    Bytes stream;
    for (const Chunk &chunk : chunks())
        if (chunk.type == "IDAT")
            stream.insert(stream.end(), chunk.data.begin(), chunk.data.end());
    Bytes rows = inflated(stream, size * (1 + size * 4));
    ASSERT_EQ(rows.size(), size * (1 + size * 4));
    for (std::size_t row = 0; row < size; ++row)
        EXPECT_LE(rows[row * (1 + size * 4)], 4) << "filter type of row " << row;
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconPng, testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const auto &info) { return std::to_string(info.param) + "px"; });

}
