// The toolkit as the page provides it: one tick and then one frame per
// animation frame of the browser, a clock that stops while the page is not
// shown or has no WebGL context, and keys as the characters typed.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_TOOLKIT_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_TOOLKIT_H

#include <GL/gl.h>

void pageInit(int *argc, char **argv);
void pageInitWindowSize(int width, int height);
void pageInitWindowPosition(int x, int y);
void pageInitDisplayMode(unsigned int mode);
int pageCreateWindow(const char *title);
int pageGet(GLenum what);
void pageIdleFunc(void (*idle)());
void pageDisplayFunc(void (*display)());
void pagePostRedisplay();
void pageSwapBuffers();
void pageKeyboardFunc(void (*keyDown)(unsigned char key, int x, int y));
void pageKeyboardUpFunc(void (*keyUp)(unsigned char key, int x, int y));
[[noreturn]] void pageMainLoop();

#endif
