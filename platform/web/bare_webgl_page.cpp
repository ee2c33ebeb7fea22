// The bare WebGL page: the toolkit and a WebGL context on the same shell page
// as the game, and one cleared frame. What every page pays before drawing.
#include <GL/glut.h>

#include "platform/web/page_events.h"

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitWindowSize(512, 512);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutCreateWindow("Mollibek");
    glClear(GL_COLOR_BUFFER_BIT);
    reportFirstFrame();
    return 0;
}
