// The HUD's functions as the browser build has them (web_hud_build.h): the
// same code, its texts drawn through tests/web_text/bitmap_text.
#ifndef MOLLIBEK_TESTS_WEB_TEXT_WEB_HUD_H
#define MOLLIBEK_TESTS_WEB_TEXT_WEB_HUD_H

void webRenderBitmapString(float x, float y, void *font, const char *string);
void webDrawTitlePrompt();
void webDrawStatusLines();
void webDrawWarning();
void webDrawDoublePowerMessage();
void webDrawLostTexts();

#endif
