// The bare layers page: the game's pictures loaded as the game loads them, and
// on every animation frame the same textured layers as a frame of play, drawn
// bare through the same GL emulation, on the same shell page.
#include <GL/glut.h>

#include "bench/bare_layers.h"
#include "presentation/texture_table.h"

static void requestFrame()
{
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Mollibek");
    loadTextures();
    setUpPlay();
    glutIdleFunc(requestFrame);
    glutDisplayFunc(drawBareLayersOfPlay);
    glutMainLoop();
}
