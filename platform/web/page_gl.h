// The part of OpenGL 1.1 and GLU that the game draws with, drawn by the page
// on WebGL: textured convex polygons under a stack of modelview matrices,
// blending, the current colour and bitmap text, with GL's defaults for all
// the game never sets (an identity projection, the viewport over the whole
// canvas, a black clear colour, linear magnification, repeat wrapping).
//
// Each polygon's corners are transformed here, in single precision as Mesa
// transforms them, and appended to the frame's one vertex buffer; a draw
// starts only where the texture or the blending changes, and the frame is
// drawn at the swap. Every texture keeps its pixels, so that all can be made
// again when the browser takes the WebGL context away and gives it back.
//
// Polygons are always drawn textured, in the texture environment's colour:
// the game draws none with texturing off. Matrices turn about the z axis
// only, as the game turns everything.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_GL_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_GL_H

#include <GL/gl.h>

// The game's calls, as GL and GLU name them without the "pgl".
void pglClear(GLbitfield mask);
void pglEnable(GLenum capability);
void pglDisable(GLenum capability);
void pglBlendFunc(GLenum source, GLenum destination);
void pglTexEnvf(GLenum target, GLenum name, GLfloat value);
void pglGenTextures(GLsizei count, GLuint *names);
void pglBindTexture(GLenum target, GLuint name);
void pglTexParameteri(GLenum target, GLenum name, GLint value);
void pglTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                   GLenum format, GLenum type, const void *pixels);
void pglBegin(GLenum mode);
void pglTexCoord2f(GLfloat s, GLfloat t);
void pglVertex2f(GLfloat x, GLfloat y);
void pglEnd();
void pglColor3f(GLfloat red, GLfloat green, GLfloat blue);
void pglLoadIdentity();
void pglPushMatrix();
void pglPopMatrix();
void pglTranslatef(GLfloat x, GLfloat y, GLfloat z);
void pglRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void pglLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ);
// glRasterPos2f and glutBitmapCharacter, with the fonts of bitmap_font.h
void pglRasterPos2f(GLfloat x, GLfloat y);
void pglBitmapCharacter(void *font, int character);

// Once the WebGL context is made: the viewport over its drawing buffer, and
// the texture of the bitmap fonts' glyphs.
void pglStart(int width, int height);

// At the swap: draws all that the frame has recorded.
void pglFinishFrame();

// After the WebGL context came back: the program, the buffer and every
// texture made anew.
void pglRestore();

#endif
