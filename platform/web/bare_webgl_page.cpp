// The bare WebGL page: a WebGL context made as the game's page makes it, on
// the same shell page, and one cleared frame. What every page pays before
// drawing.
#include <GLES2/gl2.h>

#include "platform/web/page_events.h"
#include "platform/web/page_webgl.h"

int main()
{
    int width;
    int height;
    if (!webglMakeContext(width, height))
        return 1;
    webglClear();
    reportFirstFrame();
    return 0;
}
