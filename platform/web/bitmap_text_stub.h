// Stand-in for the bitmap fonts until they land: texts draw nothing.
#ifndef MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_STUB_H
#define MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_STUB_H

extern const int bitmapHelvetica18;
extern const int bitmapHelvetica12;
void bitmapTextRasterPos(float x, float y);
void bitmapTextCharacter(void *font, int character);

#endif
