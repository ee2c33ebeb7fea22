/*
 * Checks that texturing puts on the GL texture exactly the texels that buildTexturePixels
 * computes, along with the expected filter and wrap settings. SpareSlot loads test files into slot
 * 14 by pointing textureNum at it, then reads the texture back with glGetTexImage. TearDown
 * deletes that texture and puts textureNum back. The TexturedDrawing test checks that the game's
 * own pictures fill every slot, each with its own name and at its listed size.
 */
#include <GL/gl.h>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "presentation/picture_files.h"
#include "presentation/texture_pixels.h"
#include "presentation/texturing.h"
#include "tests/presentation/drawing_fixture.h"

namespace {

// Slot 14 is never drawn, so a test may load into it.
class SpareSlot : public Drawing {
protected:
    void TearDown() override
    {
        // The name is zeroed after deletion so that a later test finds slot 14 empty, as it was
        // before the fixture used it.
        glDeleteTextures(1, &texName[14]);
        texName[14] = 0;
        // savedTextureNum was captured when the fixture was constructed, before any
        // loadIntoSpareSlot call changed textureNum.
        textureNum = savedTextureNum;
        Drawing::TearDown();
    }

    // Loads the file into slot 14 and returns the texture GL holds there.
    std::vector<unsigned char> loadIntoSpareSlot(const char *filename, int width, int height)
    {
        // The expectations below show that texturing fills texName[textureNum] and advances
        // textureNum by one, so starting at 14 must end at 15.
        textureNum = 14;
        // Whatever texturing writes to stderr is captured and dropped, so a deliberately missing
        // file does not clutter the test output.
        testing::internal::CaptureStderr();
        texturing(filename, width, height);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(textureNum, 15);
        EXPECT_NE(texName[14], 0u);
        glBindTexture(GL_TEXTURE_2D, texName[14]);
        // This is four bytes per pixel for the GL_RGBA read: an 8 x 4 image needs 128 bytes.
        std::vector<unsigned char> texels(imagePixelCount(width, height) * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }

    int savedTextureNum = textureNum;
};

TEST_F(SpareSlot, MissingFileGivesAWhiteTexture)
{
    std::vector<unsigned char> texels = loadIntoSpareSlot("no-such-image.raw", 8, 4);
    // Every byte is 255 here, so each of the 32 pixels is white with full alpha.
    EXPECT_EQ(texels, std::vector<unsigned char>(8 * 4 * 4, 255));
}

TEST_F(SpareSlot, UploadKeepsTheFilesRowsAndTheFilterSettings)
{
    std::string path = testing::TempDir() + "mollibek-rows.raw";
    std::vector<unsigned char> bytes(4 * 2 * 3);
    // The loop starts at byte 3 so that the first pixel stays 0, 0, 0. The rest run 30, 40, … up
    // to 230, which all fit in a byte.
    for (std::size_t i = 3; i < bytes.size(); i++)
        bytes[i] = static_cast<unsigned char>(i * 10);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    std::vector<unsigned char> texels = loadIntoSpareSlot(path.c_str(), 4, 2);
    std::remove(path.c_str());
    std::vector<unsigned char> expected(4 * 2 * 4);
    // The expected texels come from the same builder with slot 14's rule, so the test compares the
    // upload against the builder rather than against hand-written numbers.
    buildTexturePixels(bytes.data(), bytes.size(), 4, 2, 14, expected.data());
    EXPECT_EQ(texels, expected);
    EXPECT_EQ(expected[3], 0) << "the first pixel is black";

    GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(wrapS, GL_REPEAT);
    EXPECT_EQ(wrapT, GL_REPEAT);
}

TEST_F(TexturedDrawing, GameImagesFillEverySlotAtTheirSize)
{
    // textureNum ending at textureSlotCount means the fixture's loading advanced through every
    // slot.
    EXPECT_EQ(textureNum, textureSlotCount);
    for (const PictureFile &picture : pictureFiles)
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; slot++) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", " << picture.name);
            ASSERT_TRUE(glIsTexture(texName[slot]));
            // Comparing with every lower slot ensures that no two slots share a texture name.
            for (int other = 0; other < slot; other++)
                EXPECT_NE(texName[slot], texName[other]);
            glBindTexture(GL_TEXTURE_2D, texName[slot]);
            GLint width = 0, height = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            EXPECT_EQ(width, picture.width);
            EXPECT_EQ(height, picture.height);
        }
}

} // namespace
