// The toolkit as the page provides it: one tick and then one frame per
// animation frame of the browser, a clock that stops while the page is not
// shown, and keys as the characters typed.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_TOOLKIT_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_TOOLKIT_H

#include <GL/gl.h>

void pageInit(int *argc, char **argv);
int pageCreateWindow(const char *title);
int pageGet(GLenum what);
void pageIdleFunc(void (*idle)());
void pageDisplayFunc(void (*display)());
void pagePostRedisplay();
void pageKeyboardFunc(void (*keyDown)(unsigned char key, int x, int y));
void pageKeyboardUpFunc(void (*keyUp)(unsigned char key, int x, int y));
[[noreturn]] void pageMainLoop();

// gluLookAt as GLU does it: multiplies the current matrix by the view.
void pageLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ,
                GLdouble centerX, GLdouble centerY, GLdouble centerZ,
                GLdouble upX, GLdouble upY, GLdouble upZ);

#endif
