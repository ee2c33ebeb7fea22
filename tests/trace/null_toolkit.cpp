// The page's toolkit and renderer as nothing at all: for playing the browser
// build's game under node, where there is neither a page nor a WebGL
// context. The game's state does not depend on any of these calls, so a game
// played with them is the game the page plays.
#include "platform/web/page_gl.h"
#include "platform/web/page_toolkit.h"

void pglBegin(GLenum) {}
void pglBindTexture(GLenum, GLuint) {}
void pglBlendFunc(GLenum, GLenum) {}
void pglClear(GLbitfield) {}
void pglColor3f(GLfloat, GLfloat, GLfloat) {}
void pglDisable(GLenum) {}
void pglEnable(GLenum) {}
void pglEnd() {}
void pglLoadIdentity() {}
void pglPopMatrix() {}
void pglPushMatrix() {}
void pglRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void pglTexCoord2f(GLfloat, GLfloat) {}
void pglTexEnvf(GLenum, GLenum, GLfloat) {}
void pglTranslatef(GLfloat, GLfloat, GLfloat) {}
void pglVertex2f(GLfloat, GLfloat) {}
void pglRasterPos2f(GLfloat, GLfloat) {}
void pglBitmapCharacter(void *, int) {}
void pglLookAt(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}

int pageGet(GLenum)
{
    return 0;
}
void pageDisplayFunc(void (*)()) {}
void pagePostRedisplay() {}
void pageSwapBuffers() {}
