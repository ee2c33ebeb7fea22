// A small X client for the window test, asking what a person or a window
// manager could:
//   window_client mode WINDOW_ID    prints the window's display mode as GLX
//                                   reports it for its visual: "double D rgba R
//                                   depth Z", D and R 1 or 0, Z the depth
//                                   buffer's bits
//   window_client close WINDOW_ID   asks the window to close as a window
//                                   manager's close button does: the
//                                   WM_DELETE_WINDOW message of its
//                                   WM_PROTOCOLS (destroying the window from
//                                   outside leaves the toolkit to notice only
//                                   by chance)
// WINDOW_ID is decimal or 0x hex; DISPLAY must be set.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static int printMode(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "window_client: no window %lu\n", window);
        return 1;
    }
    XVisualInfo wanted;
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo *visual = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    int doubleBuffered = 0, rgba = 0, depth = 0;
    if (visual == nullptr || glXGetConfig(display, visual, GLX_DOUBLEBUFFER, &doubleBuffered) != 0
        || glXGetConfig(display, visual, GLX_RGBA, &rgba) != 0
        || glXGetConfig(display, visual, GLX_DEPTH_SIZE, &depth) != 0) {
        std::fprintf(stderr, "window_client: the window's visual has no GL configuration\n");
        return 1;
    }
    XFree(visual);
    std::printf("double %d rgba %d depth %d\n", doubleBuffered, rgba, depth);
    return 0;
}

static int askToClose(Display *display, Window window)
{
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &message)) {
        std::fprintf(stderr, "window_client: could not send to window %lu\n", window);
        return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    const bool mode = argc == 3 && std::strcmp(argv[1], "mode") == 0;
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    if (!mode && !close) {
        std::fprintf(stderr, "usage: window_client mode|close WINDOW_ID\n");
        return 2;
    }
    char *end = nullptr;
    Window window = std::strtoul(argv[2], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "window_client: \"%s\" is not a window id\n", argv[2]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_client: cannot open the display\n");
        return 1;
    }
    const int status = mode ? printMode(display, window) : askToClose(display, window);
    XCloseDisplay(display);
    return status;
}
