// The toolkit's two bitmap fonts named as the tabled ones (bitmap_font.h):
// the browser has no toolkit fonts of its own.
#ifndef MOLLIBEK_PLATFORM_WEB_TOOLKIT_FONTS_H
#define MOLLIBEK_PLATFORM_WEB_TOOLKIT_FONTS_H

#include <GL/glut.h>

#include "platform/web/bitmap_font.h"

#undef GLUT_BITMAP_HELVETICA_18
#undef GLUT_BITMAP_HELVETICA_12
#define GLUT_BITMAP_HELVETICA_18 ((void *)&bitmapHelvetica18)
#define GLUT_BITMAP_HELVETICA_12 ((void *)&bitmapHelvetica12)

#endif
