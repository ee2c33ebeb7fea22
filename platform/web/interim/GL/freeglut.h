// Interim, until the HUD calls the toolkit plainly: the emulation has no
// freeglut.h, and asking whether the toolkit is up is answered with its
// clock, which runs once it is.
#include <GL/glut.h>
#define GLUT_INIT_STATE GLUT_ELAPSED_TIME
