// Names the game's window to the desktop: its class and icon.
#ifndef MOLLIBEK_CORE_WINDOW_IDENTITY_H
#define MOLLIBEK_CORE_WINDOW_IDENTITY_H

// Called once, right after the window is created, while it is current.
void setWindowIdentity();

#endif
