// Forced into a second build of presentation/hud.cpp: its texts through the
// tabled fonts of platform/web, as the browser build draws them, and its
// functions renamed (web_hud.h) so that both builds live in one program.
#include "tests/web_text/bitmap_text_shims.h"

#define renderBitmapString webRenderBitmapString
#define drawTitlePrompt webDrawTitlePrompt
#define drawStatusLines webDrawStatusLines
#define drawWarning webDrawWarning
#define drawDoublePowerMessage webDrawDoublePowerMessage
#define drawLostTexts webDrawLostTexts
