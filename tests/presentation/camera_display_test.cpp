// The view that a reset leaves: the camera back over the board's centre,
// whatever view the last game left.
#include <GL/gl.h>

#include "core/game_state.h"
#include "tests/presentation/drawing_fixture.h"

namespace {

TEST_F(Drawing, ResetPutsTheViewBackOnTheBoardsCentre)
{
    camx = 0.7f;
    camy = -1.3f;
    glLoadIdentity();
    glTranslatef(-0.7f, 1.3f, 0);

    resetVars();

    // Looking down -z from the origin, y up: the identity.
    GLfloat view[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(view[i], i % 5 == 0 ? 1.0f : 0.0f) << "element " << i;
}

} // namespace
