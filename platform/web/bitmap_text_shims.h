// The toolkit's bitmap text mapped onto the tabled fonts of bitmap_text.h:
// the browser's toolkit has no bitmap fonts of its own.
#ifndef MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_SHIMS_H
#define MOLLIBEK_PLATFORM_WEB_BITMAP_TEXT_SHIMS_H

#include <GL/glut.h>

#include "platform/web/bitmap_text.h"

#define glRasterPos2f bitmapTextRasterPos
#define glutBitmapCharacter bitmapTextCharacter
#undef GLUT_BITMAP_HELVETICA_18
#undef GLUT_BITMAP_HELVETICA_12
#define GLUT_BITMAP_HELVETICA_18 ((void *)&bitmapHelvetica18)
#define GLUT_BITMAP_HELVETICA_12 ((void *)&bitmapHelvetica12)

#endif
