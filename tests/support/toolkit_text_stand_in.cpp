// The toolkit's text call for tests without a window: the real one ends the
// process before glutInit. It draws nothing, as there is nothing to draw in;
// glRasterPos2f needs no stand-in, being a GL call, harmless without a
// context.
#include <GL/glut.h>

void glutBitmapCharacter(void *, int)
{
}
