// The page's modelview matrices against Mesa's, bit for bit: the same calls
// made through OpenGL in a real window and through platform/web/gl_matrix,
// and every element read back and compared.
#include <GL/glu.h>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "platform/web/gl_matrix.h"
#include "tests/support/gl_window.h"

namespace {

class GlMatrixAsMesa : public testing::Test {
protected:
    void SetUp() override
    {
        openGameWindow();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        page = identityMatrix();
    }

    void TearDown() override
    {
        glLoadIdentity();
    }

    void expectTheSame(const char *after)
    {
        GlMatrix mesa;
        glGetFloatv(GL_MODELVIEW_MATRIX, mesa.m);
        for (int i = 0; i < 16; i++)
            ASSERT_EQ(std::memcmp(&page.m[i], &mesa.m[i], sizeof(float)), 0)
                << "element " << i << " after " << after << ": " << page.m[i] << " against Mesa's " << mesa.m[i];
    }

    GlMatrix page;
};

// The game's camera, then a body, then its flames, for cameras and bodies
// all over the board and every angle the game can reach.
TEST_F(GlMatrixAsMesa, CameraBodyAndFlames)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-1.2f, 1.2f);
    std::uniform_real_distribution<float> angle(-1000, 1000);
    for (int round = 0; round < 2000; round++) {
        const float camx = place(random), camy = place(random);
        glLoadIdentity();
        gluLookAt(camx, camy, 0, camx, camy, -1, 0, 1, 0);
        page = identityMatrix();
        lookAtMatrix(page, camx, camy, 0, camx, camy, -1, 0, 1, 0);
        expectTheSame("the camera");

        const float x = place(random), y = place(random), turn = angle(random);
        glPushMatrix();
        GlMatrix pushed = page;
        glTranslatef(x, y, 0);
        translateMatrix(page, x, y, 0);
        expectTheSame("a translation");
        glRotatef(-turn, 0, 0, 1);
        rotateMatrixAboutZ(page, -turn, 1);
        expectTheSame("a rotation");
        glTranslatef(0, -0.16f, 0);
        translateMatrix(page, 0, -0.16f, 0);
        glTranslatef(0, -0.2f, 0);
        translateMatrix(page, 0, -0.2f, 0);
        expectTheSame("two flames");
        glPopMatrix();
        page = pushed;
        expectTheSame("the pop");
    }
}

TEST_F(GlMatrixAsMesa, RotationsAboutEitherZ)
{
    const float angles[] = {0, 90, -90, 180, 45, 30, 0.125f, -7.5f, 12345.678f, 1e-20f};
    for (float angle : angles) {
        for (float z : {1.0f, -1.0f, 2.5f}) {
            glLoadIdentity();
            glTranslatef(0.3f, -0.7f, 0);
            glRotatef(angle, 0, 0, z);
            page = identityMatrix();
            translateMatrix(page, 0.3f, -0.7f, 0);
            rotateMatrixAboutZ(page, angle, z);
            expectTheSame("a rotation");
        }
    }
}

} // namespace
