// Forced into every game source of the browser build (-include): the toolkit
// and GL calls the game makes, mapped onto what the browser's GL emulation and
// this folder provide. The game itself is plain GLUT and OpenGL 1.1 and knows
// nothing of this file.
#ifndef MOLLIBEK_PLATFORM_WEB_TOOLKIT_SHIMS_H
#define MOLLIBEK_PLATFORM_WEB_TOOLKIT_SHIMS_H

#include <GL/glut.h>
#include <GL/glu.h>

#include "platform/web/bitmap_text_shims.h"
#include "platform/web/page_toolkit.h"

// The emulation draws no GL_POLYGON; the game's polygons are convex
// quadrilaterals with their corners in order, which a fan draws the same.
#undef GL_POLYGON
#define GL_POLYGON GL_TRIANGLE_FAN

// The emulation only takes the texture mode through the integer call.
#define glTexEnvf(target, name, value) glTexEnvi(target, name, GLint(value))

// The emulation's gluLookAt leaves the matrix as it was.
#define gluLookAt pageLookAt

// The page's own loop, clock and keys.
#define glutInit pageInit
#define glutCreateWindow pageCreateWindow
#define glutGet pageGet
#define glutIdleFunc pageIdleFunc
#define glutDisplayFunc pageDisplayFunc
#define glutPostRedisplay pagePostRedisplay
#define glutKeyboardFunc pageKeyboardFunc
#define glutKeyboardUpFunc pageKeyboardUpFunc
#define glutMainLoop pageMainLoop

#endif
