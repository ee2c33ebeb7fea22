// Asks an X window to close as a window manager's close button does: the
// WM_DELETE_WINDOW message of the window's WM_PROTOCOLS. Destroying the
// window from outside instead leaves the toolkit to notice only by chance.
//   close_window WINDOW_ID     (decimal or 0x hex, with DISPLAY set)
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    char *end = nullptr;
    Window window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "close_window: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &message)) {
        std::fprintf(stderr, "close_window: could not send to window %s\n", argv[1]);
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
