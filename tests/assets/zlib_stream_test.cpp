// The icons' zlib streams, read back by zlib itself: every input comes back
// whole, matches reach back to the window's far edge and no further, and
// the flat runs the icons are made of shrink.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "asset_files.h"
#include "pictures/zlib_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes noise(std::size_t size, std::uint32_t seed)
{
    Bytes out(size);
    for (std::uint8_t &byte : out) {
        seed = seed * 1664525u + 1013904223u;
        byte = std::uint8_t(seed >> 24);
    }
    return out;
}

// Noise, then the same noise again from the given distance back.
Bytes repeatedFrom(std::size_t distance)
{
    Bytes out = noise(distance, 7);
    Bytes again(out.begin(), out.begin() + 600);
    out.insert(out.end(), again.begin(), again.end());
    return out;
}

struct Input {
    std::string name;
    Bytes data;
};

void PrintTo(const Input &input, std::ostream *out)
{
    *out << input.name;
}

class ZlibStream : public testing::TestWithParam<Input> {};

TEST_P(ZlibStream, InflatesToTheInputWhole)
{
    const Bytes &data = GetParam().data;
    EXPECT_TRUE(inflated(zlibStream(data), data.size()) == data);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ZlibStream,
    testing::Values(Input{"Empty", {}}, Input{"OneByte", {0xff}}, Input{"TwoBytes", {1, 1}},
                    Input{"EveryByteValue", [] {
                              Bytes all;
                              for (int i = 0; i < 256; ++i)
                                  all.push_back(std::uint8_t(i));
                              return all;
                          }()},
                    Input{"LongRun", Bytes(100000, 0)}, Input{"Noise", noise(70000, 1)},
                    Input{"RepeatAtTheWindowsEdge", repeatedFrom(32768)},
                    Input{"RepeatJustBeyondTheWindow", repeatedFrom(32769)}),
    [](const auto &info) { return info.param.name; });

TEST(ZlibStreamSize, FlatPixelsShrinkToAFewBytesAPixelRow)
{
    Bytes rows;
    for (int row = 0; row < 512; ++row) {
        rows.push_back(0);
        for (int x = 0; x < 512; ++x)
            rows.insert(rows.end(), {0x20, 0x40, 0x80, 0xff});
    }
    EXPECT_LT(zlibStream(rows).size(), rows.size() / 100);
}

}
