// Mollibek: a ship, a swinging board, a disc, three pockets and an enemy.
#include <GL/glut.h>

#include "controls/key_sources.h"
#include "controls/keyboard.h"
#include "core/game_state.h"
#include "core/frame.h"
#include "core/gamepads.h"
#include "core/tick.h"
#include "core/window_identity.h"
#include "presentation/image_file.h"
#include "presentation/texture_table.h"

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutInitWindowPosition(10, 10);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Mollibek");
    setWindowIdentity();
    listenForGamepads();

    loadTextures();
    reportWhereToStart();

    releaseAllKeys();

    glutKeyboardFunc(keyboardHolds);
    glutKeyboardUpFunc(keyboardReleases);
    glutIdleFunc(idle);
    // freeglut refuses to enter its loop without a display callback, so the
    // display callback is registered here, before the first tick.
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
