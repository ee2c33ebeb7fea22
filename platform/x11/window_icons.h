// The game's icon at the window's sizes, drawn by the picture generator when
// the game is built: for each size its width, its height, then its pixels row
// by row as 0xAARRGGBB, as the window's _NET_WM_ICON property holds them, in
// longs, as Xlib takes the items of such a property.
#ifndef MOLLIBEK_PLATFORM_X11_WINDOW_ICONS_H
#define MOLLIBEK_PLATFORM_X11_WINDOW_ICONS_H

extern const unsigned long windowIcons[];
extern const int windowIconsLength;

#endif
