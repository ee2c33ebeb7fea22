/*
 * Loads one texture per slot, reading a file again for each extra slot it fills.
 */
#include "presentation/texture_table.h"

#include "presentation/picture_files.h"
#include "presentation/texturing.h"

void loadTextures()
{
    for (const PictureFile &picture : pictureFiles)
        for (int slot = picture.firstSlot; slot <= picture.lastSlot; slot++)
            texturing(picture.name, picture.width, picture.height);
}
