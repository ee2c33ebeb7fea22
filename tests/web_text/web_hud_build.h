// Forced into a second build of presentation/hud.cpp: its texts through the
// tabled fonts of platform/web, as the browser build draws them, and its
// functions renamed (web_hud.h) so that both builds live in one program.
#include <GL/glut.h>

#include "platform/web/bitmap_text.h"

#undef GLUT_BITMAP_HELVETICA_18
#undef GLUT_BITMAP_HELVETICA_12
#define GLUT_BITMAP_HELVETICA_18 ((void *)&bitmapHelvetica18)
#define GLUT_BITMAP_HELVETICA_12 ((void *)&bitmapHelvetica12)
#define glRasterPos2f bitmapTextRasterPos
#define glutBitmapCharacter bitmapTextCharacter

#define renderBitmapString webRenderBitmapString
#define drawTitlePrompt webDrawTitlePrompt
#define drawStatusLines webDrawStatusLines
#define drawWarning webDrawWarning
#define drawDoublePowerMessage webDrawDoublePowerMessage
#define drawLostTexts webDrawLostTexts
