/*
 * Fixes texelAlpha's per-slot alpha rule, buildTexturePixels's conversion of raw RGB bytes to
 * RGBA, and imagePixelCount. Tables of exact alphas by row and column pin the rule down, so any
 * change to it fails a case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/texture_pixels.h"
#include "presentation/texture_table.h"

namespace {

// White is used where alpha must depend on position alone, since pure black is always transparent.
const unsigned char white = 255;

TEST(TexelAlpha, PureBlackIsTransparentInEverySlot)
{
    // The loop covers every slot from boardSlot to one past titleSlot, at several rows and column
    // 33.
    for (int slot = boardSlot; slot <= titleSlot + 1; slot++)
        for (int row : {0, 1, 24, 32, 63})
            EXPECT_EQ(texelAlpha(slot, row, 33, 0, 0, 0), 0) << "slot " << slot << " row " << row;
}

TEST(TexelAlpha, NearlyBlackIsOpaqueInThePlainSlots)
{
    // A single unit of blue is enough to make these slots fully opaque.
    for (int slot : {boardSlot, platformSlot, shipSlot, discSlot, enemySlot, starsSlot, firstPlanetSlot, bigPlanetSlot,
                     titleSlot})
        EXPECT_EQ(texelAlpha(slot, 0, 0, 0, 0, 1), 255) << "slot " << slot;
    // On the exhaust, a nearly black texel still takes its row's alpha, 248 for row 1.
    EXPECT_EQ(texelAlpha(exhaustSlot, 1, 0, 0, 0, 1), 248);
    // Here a texel that is not pure black takes its alpha from its position, not its colour.
    EXPECT_EQ(texelAlpha(pocketFullSlot, 32, 33, 1, 0, 0), 32);
}

TEST(TexelAlpha, ExhaustFadesRowByRowAwayFromTheShip)
{
    struct Case {
        int row;
        int alpha;
    };
    // From row 1 to row 32 the alpha drops by 8 a row, 248 down to 0, and row 0 is also 0. The
    // three columns show that the column plays no part.
    const Case cases[] = {{0, 0}, {1, 248}, {2, 240}, {16, 128}, {30, 16}, {31, 8}, {32, 0}};
    for (const Case &c : cases)
        for (int column : {0, 17, 31})
            EXPECT_EQ(texelAlpha(exhaustSlot, c.row, column, white, white, white), c.alpha)
                << "row " << c.row << " column " << column;
}

TEST(TexelAlpha, PocketRingsWrapInsteadOfClamping)
{
    struct Case {
        int row, column;
        int rest, lit, restingDisc, full;
    };
    // Along column 32, rest grows by 4 per row away from row 32, lit by 8 and restingDisc by 12.
    // At row 0, 32 rows off, lit's 256 and restingDisc's 384 come out as 0 and 128. At (33,33), √2
    // off centre, 4√2≈5.66, 8√2≈11.3 and 12√2≈16.97 give 5, 11 and 16, so the fraction is dropped.
    const Case cases[] = {
        {32, 32, 0, 0, 0, 0},
        {32, 33, 4, 8, 12, 32},
        {33, 33, 5, 11, 16, 45},
        {24, 32, 32, 64, 96, 0},
        {16, 32, 64, 128, 192, 0},
        {0, 32, 128, 0, 128, 0},
        {63, 63, 175, 94, 14, 122},
        {0, 0, 181, 106, 31, 168},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel (" << c.row << ", " << c.column << ")");
        // The same colour, which is not black, is used in every case so that only position varies.
        EXPECT_EQ(texelAlpha(pocketRestSlot, c.row, c.column, 10, 20, 30), c.rest);
        EXPECT_EQ(texelAlpha(pocketLitSlot, c.row, c.column, 10, 20, 30), c.lit);
        EXPECT_EQ(texelAlpha(pocketRestingDiscSlot, c.row, c.column, 10, 20, 30), c.restingDisc);
        EXPECT_EQ(texelAlpha(pocketFullSlot, c.row, c.column, 10, 20, 30), c.full);
    }
}

// A 3 x 2 picture whose bytes run 1, 2, 3, ... so that every channel shows
// where it came from.
std::vector<unsigned char> countingBytes(std::size_t length)
{
    std::vector<unsigned char> bytes(length);
    for (std::size_t i = 0; i < length; i++)
        bytes[i] = static_cast<unsigned char>(i + 1);
    return bytes;
}

TEST(BuildTexturePixels, CopiesRowsTopFirstAndAddsAlpha)
{
    // 18 bytes is exactly 3 x 2 pixels of RGB; the 24-byte output holds the same pixels as RGBA.
    std::vector<unsigned char> bytes = countingBytes(18);
    std::vector<unsigned char> rgba(24);
    buildTexturePixels(bytes.data(), bytes.size(), 3, 2, 5, rgba.data());
    for (int row = 0; row < 2; row++) {
        for (int column = 0; column < 3; column++) {
            std::size_t pixel = std::size_t(row * 3 + column);
            // Pixel p gets bytes 3p+1 to 3p+3 in order, so the file's first row becomes the
            // texture's first row, with no flip.
            EXPECT_EQ(rgba[pixel * 4], pixel * 3 + 1);
            EXPECT_EQ(rgba[pixel * 4 + 1], pixel * 3 + 2);
            EXPECT_EQ(rgba[pixel * 4 + 2], pixel * 3 + 3);
            // Slot 5's rule gives 0 for row 0 and 248 for row 1, whatever the colour.
            EXPECT_EQ(rgba[pixel * 4 + 3], row == 0 ? 0 : 248);
        }
    }
}

TEST(BuildTexturePixels, WhatAShortFileLacksIsWhite)
{
    // One pixel early: the bottom-right pixel is white and opaque.
    std::vector<unsigned char> bytes(2 * 2 * 3 - 3, 0);
    std::vector<unsigned char> rgba(16);
    buildTexturePixels(bytes.data(), bytes.size(), 2, 2, 0, rgba.data());
    // The three read pixels are pure black and so transparent in slot 0. The unread fourth pixel
    // is white, and its alpha is 255.
    const unsigned char blackThenWhite[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255};
    EXPECT_EQ(std::vector<unsigned char>(rgba.begin(), rgba.end()),
              std::vector<unsigned char>(std::begin(blackThenWhite), std::end(blackThenWhite)));

    // Stopping within a pixel: only the missing channels are white.
    bytes.resize(10);
    // With 10 bytes, the fourth pixel starts at byte 9, so only its red is read. Green and blue
    // fill in as white.
    buildTexturePixels(bytes.data(), bytes.size(), 2, 2, 0, rgba.data());
    EXPECT_EQ(rgba[12], 0);
    EXPECT_EQ(rgba[13], 255);
    EXPECT_EQ(rgba[15], 255);
}

TEST(BuildTexturePixels, NothingReadGivesWhiteUnderTheSlotsRule)
{
    std::vector<unsigned char> rgba(64 * 64 * 4);
    // No bytes at all gives white everywhere, while alpha still follows slot 7's rule. The alphas
    // checked below match the lit-pocket values in the table above.
    buildTexturePixels(nullptr, 0, 64, 64, 7, rgba.data());
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        ASSERT_EQ(rgba[i] & rgba[i + 1] & rgba[i + 2], 255);
    EXPECT_EQ(rgba[(0 * 64 + 32) * 4 + 3], 0);
    EXPECT_EQ(rgba[(33 * 64 + 33) * 4 + 3], 11);
}

TEST(BuildTexturePixels, NoPixelsForSidesThatAreNotPositive)
{
    // A side of zero or less counts as no pixels, so the builder below writes nothing into the
    // four guard bytes.
    EXPECT_EQ(imagePixelCount(0, 64), 0u);
    EXPECT_EQ(imagePixelCount(64, -1), 0u);
    EXPECT_EQ(imagePixelCount(512, 256), 512u * 256u);
    unsigned char untouched[4] = {1, 2, 3, 4};
    buildTexturePixels(nullptr, 0, -2, 2, 0, untouched);
    buildTexturePixels(nullptr, 0, 2, 0, 0, untouched);
    EXPECT_EQ(untouched[0], 1);
    EXPECT_EQ(untouched[3], 4);
}

} // namespace
