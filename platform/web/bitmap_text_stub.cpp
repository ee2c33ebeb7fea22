#include "platform/web/bitmap_text_stub.h"

// Plain integers that both text calls ignore; nothing is drawn.
const int bitmapHelvetica18 = 18;
const int bitmapHelvetica12 = 12;

void bitmapTextRasterPos(float, float)
{
}

void bitmapTextCharacter(void *, int)
{
}
