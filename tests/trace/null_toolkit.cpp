// The page's toolkit and GL as nothing at all: for playing the browser
// build's game under node, where there is neither a page nor a GL context.
// The game's state does not depend on any of these calls, so a game played
// with them is the game the page plays.
#include <GL/gl.h>

#include "platform/web/bitmap_text.h"
#include "platform/web/page_toolkit.h"

extern "C" {
void glBegin(GLenum) {}
void glBindTexture(GLenum, GLuint) {}
void glBlendFunc(GLenum, GLenum) {}
void glClear(GLbitfield) {}
void glColor3f(GLfloat, GLfloat, GLfloat) {}
void glDisable(GLenum) {}
void glEnable(GLenum) {}
void glEnd() {}
void glLoadIdentity() {}
void glPopMatrix() {}
void glPushMatrix() {}
void glRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glTexCoord2f(GLfloat, GLfloat) {}
void glTexEnvi(GLenum, GLenum, GLint) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glVertex2f(GLfloat, GLfloat) {}
}

void bitmapTextRasterPos(float, float) {}
void bitmapTextCharacter(void *, int) {}

int pageGet(GLenum)
{
    return 0;
}
void pageDisplayFunc(void (*)()) {}
void pagePostRedisplay() {}
void pageLookAt(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
