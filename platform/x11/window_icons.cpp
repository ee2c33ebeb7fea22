/*
 * Holds the generated icon longs that the window property receives.
 */
#include "platform/x11/window_icons.h"

const unsigned long windowIcons[] = {
#include "window_icon_pixels.inc"
};
const int windowIconsLength = sizeof windowIcons / sizeof windowIcons[0];
