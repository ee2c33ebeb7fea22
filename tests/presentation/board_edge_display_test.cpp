// Below the board's bottom edge, down to the bottom edge of the board's
// square, lies space: no texel of the board or the platform may show there,
// not even the faint line that a picture reaching the opposite (top) edge of
// its square would leave through the repeating texture.
#include <GL/gl.h>

#include "core/game_state.h"
#include "presentation/scene.h"
#include "presentation/texture_table.h"
#include "simulation/board_geometry.h"
#include "tests/presentation/drawing_fixture.h"

namespace {

// Window row or column of the pixel whose centre lies nearest above or right
// of a world coordinate, the camera at camera.
int firstPixelFrom(double world, float camera)
{
    return int((world - camera + 1) * 256 + 0.5);
}

class BoardEdge : public TexturedDrawing {
protected:
    void SetUp() override
    {
        TexturedDrawing::SetUp();
        if (IsSkipped())
            return;
        glGenTextures(1, &emptyTexture);
        glBindTexture(GL_TEXTURE_2D, emptyTexture);
        const unsigned char clear[4] = {0, 0, 0, 0};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }

    void TearDown() override
    {
        glDeleteTextures(1, &emptyTexture);
        TexturedDrawing::TearDown();
    }

    // The play scene, the board's two pictures left out if asked.
    BackBuffer drawn(bool withBoard)
    {
        const GLuint board = texName[boardSlot], platform = texName[platformSlot];
        if (!withBoard)
            texName[boardSlot] = texName[platformSlot] = emptyTexture;
        startFrame();
        drawScene();
        texName[boardSlot] = board;
        texName[platformSlot] = platform;
        return readBackBuffer();
    }

    GLuint emptyTexture = 0;
};

TEST_F(BoardEdge, SpaceBelowTheBoardShowsNoTexelOfItsPictures)
{
    // Ship, disc and enemy well above the band, the pockets beside it; the
    // camera looks at the band from a height that leaves the square's edge
    // between two pixel rows, as play mostly does.
    shipx = 0;
    shipy = -0.3f;
    discx = 0.5f;
    discy = 0.5f;
    enemyx = -0.5f;
    enemyy = 0.5f;
    for (float height : {-0.9f, -0.95f, -0.8f}) {
        SCOPED_TRACE(testing::Message() << "camera at y = " << height);
        camx = 0;
        camy = height;
        // One pixel of slack at the board's anti-aliased edge and at the
        // ends of the bottom edge, where the corners' steps begin.
        const int bottom = firstPixelFrom(-1, camy);
        const int top = firstPixelFrom(boardBottom, camy) - 2;
        const int left = firstPixelFrom(-boardBottomReach, camx) + 1;
        const int right = firstPixelFrom(boardBottomReach, camx) - 2;
        ASSERT_GT(top, bottom + 30);

        BackBuffer with = drawn(true), without = drawn(false);
        for (int y = bottom; y <= top; y++)
            for (int x = left; x <= right; x++) {
                Rgb a = with.at(x, y), b = without.at(x, y);
                ASSERT_TRUE(a.red == b.red && a.green == b.green && a.blue == b.blue)
                    << "pixel " << x << ", " << y << " is (" << a.red << ", " << a.green << ", " << a.blue
                    << ") with the board's pictures, (" << b.red << ", " << b.green << ", " << b.blue
                    << ") without";
            }
    }
}

} // namespace
