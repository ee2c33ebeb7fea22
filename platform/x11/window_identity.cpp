// The window's class and icon through Xlib, on the window that freeglut made.
// freeglut sets neither, and it maps the window as it creates it, while a
// window manager reads them when the window is mapped; so the window is
// withdrawn and mapped again once they are set.
#include "core/window_identity.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/window_icons.h"

void setWindowIdentity()
{
    Display *display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == None)
        return;

    char name[] = "mollibek";
    char className[] = "Mollibek";
    XClassHint classHint = {name, className};
    XSetClassHint(display, window, &classHint);

    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(windowIcons), windowIconsLength);

    XWithdrawWindow(display, window, DefaultScreen(display));
    XMapWindow(display, window);
    XFlush(display);
}
