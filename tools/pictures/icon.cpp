// The desktop icon: the ship over a large disc.
#include "pictures/pictures.h"

Canvas iconPicture()
{
    Canvas canvas(128, 128);
    drawDisc(canvas, {{64, 64}, 64});
    drawShip(canvas, {{64, 68}, 54});
    return canvas;
}
