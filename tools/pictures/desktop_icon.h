// The game's icon, the ship over the disc, drawn anew for every size that a
// desktop shows it at, and written as the desktop's icon theme, the window
// and the web page's manifest want it.
#ifndef MOLLIBEK_TOOLS_DESKTOP_ICON_H
#define MOLLIBEK_TOOLS_DESKTOP_ICON_H

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/canvas.h"

// The icon at size x size pixels, on a transparent ground: the ship and the
// disc as the game draws them where there is room, flat shapes below that.
Canvas iconPicture(int size);
// The flat shapes at any size.
Canvas flatIconPicture(int size);

struct IconFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// The icon as PNG files at every size of the desktop's icon theme, each at
// its path in the theme's folder: NxN/apps/mollibek.png.
std::vector<IconFile> iconThemeFiles();

// The icon as the web page's manifest names it, a PNG file at each size an
// installed web app wants: icon-192.png and icon-512.png.
std::vector<IconFile> webIconFiles();

// The icon at the window's sizes as the items of a C++ array initialiser, in
// the order of the window's icon property: for each size its width, its
// height, then its pixels row by row as 0xAARRGGBB.
std::string windowIconSource();

#endif
