// The game's pictures: headerless raw RGB files (three bytes a pixel, rows
// top first) read from the working folder. Each fills the texture slots
// firstSlot to lastSlot: one slot, or for the pocket picture four, each with
// its own alpha rule. The generator draws the files, the loading and the
// tests read them from this table alone.
#ifndef MOLLIBEK_PRESENTATION_PICTURE_FILES_H
#define MOLLIBEK_PRESENTATION_PICTURE_FILES_H

#include "presentation/texture_table.h"

struct PictureFile {
    const char *name;
    int width, height;
    int firstSlot, lastSlot;
};

const int pictureFileCount = 11;

// In load order, which is slot order.
inline constexpr PictureFile pictureFiles[pictureFileCount] = {
    {"back.raw", 512, 512, boardSlot, boardSlot},
    {"backspin.raw", 512, 512, platformSlot, platformSlot},
    {"ship.raw", 64, 64, shipSlot, shipSlot},
    {"disc.raw", 32, 32, discSlot, discSlot},
    {"enemy.raw", 64, 64, enemySlot, enemySlot},
    {"exhaust.raw", 32, 32, exhaustSlot, exhaustSlot},
    {"pocketff.raw", 64, 64, pocketRestSlot, pocketFullSlot},
    {"stars.raw", 512, 512, starsSlot, starsSlot},
    {"planet1.raw", 128, 128, firstPlanetSlot, firstPlanetSlot},
    {"planet2.raw", 256, 256, bigPlanetSlot, bigPlanetSlot},
    {"front.raw", 512, 512, titleSlot, titleSlot},
};

// Each load fills the next slot, so the files must take up the slots one
// after another from slot 0, every slot once.
constexpr bool picturesFillTheSlotsInOrder()
{
    int nextSlot = 0;
    for (const PictureFile &picture : pictureFiles) {
        if (picture.firstSlot != nextSlot || picture.lastSlot < picture.firstSlot)
            return false;
        nextSlot = picture.lastSlot + 1;
    }
    return nextSlot == textureSlotCount;
}
static_assert(picturesFillTheSlotsInOrder(), "the picture files must fill the texture slots in load order");

#endif
