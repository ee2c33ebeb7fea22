// Forced into every game source of the browser build (-include): every
// toolkit, GL and GLU call the game makes, mapped onto the page's own
// toolkit (page_toolkit.h) and renderer (page_gl.h). The game itself is plain
// GLUT and OpenGL 1.1 and knows nothing of this file. A call left out would
// bring in emscripten's own GLUT or fail the link.
#ifndef MOLLIBEK_PLATFORM_WEB_TOOLKIT_SHIMS_H
#define MOLLIBEK_PLATFORM_WEB_TOOLKIT_SHIMS_H

#include <GL/glu.h>
#include <GL/glut.h>

#include "platform/web/page_gl.h"
#include "platform/web/page_toolkit.h"
#include "platform/web/toolkit_fonts.h"

#define glutInit pageInit
#define glutInitWindowSize pageInitWindowSize
#define glutInitWindowPosition pageInitWindowPosition
#define glutInitDisplayMode pageInitDisplayMode
#define glutCreateWindow pageCreateWindow
#define glutGet pageGet
#define glutIdleFunc pageIdleFunc
#define glutDisplayFunc pageDisplayFunc
#define glutPostRedisplay pagePostRedisplay
#define glutSwapBuffers pageSwapBuffers
#define glutKeyboardFunc pageKeyboardFunc
#define glutKeyboardUpFunc pageKeyboardUpFunc
#define glutMainLoop pageMainLoop
#define glutBitmapCharacter pglBitmapCharacter

#define glClear pglClear
#define glEnable pglEnable
#define glDisable pglDisable
#define glBlendFunc pglBlendFunc
#define glTexEnvf pglTexEnvf
#define glGenTextures pglGenTextures
#define glBindTexture pglBindTexture
#define glTexParameteri pglTexParameteri
#define glTexImage2D pglTexImage2D
#define glBegin pglBegin
#define glTexCoord2f pglTexCoord2f
#define glVertex2f pglVertex2f
#define glEnd pglEnd
#define glColor3f pglColor3f
#define glLoadIdentity pglLoadIdentity
#define glPushMatrix pglPushMatrix
#define glPopMatrix pglPopMatrix
#define glTranslatef pglTranslatef
#define glRotatef pglRotatef
#define glRasterPos2f pglRasterPos2f
#define gluLookAt pglLookAt

#endif
