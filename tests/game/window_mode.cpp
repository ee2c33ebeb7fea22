// Prints the display mode of an X window, as GLX reports it for the window's
// visual: "double D rgba R depth Z", D and R 1 or 0, Z the depth buffer's bits.
//   window_mode WINDOW_ID     (decimal or 0x hex, with DISPLAY set)
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_mode WINDOW_ID\n");
        return 2;
    }
    char *end = nullptr;
    Window window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) {
        std::fprintf(stderr, "window_mode: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_mode: cannot open the display\n");
        return 1;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "window_mode: no window %s\n", argv[1]);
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
        std::fprintf(stderr, "window_mode: the window's visual has no GL configuration\n");
        return 1;
    }
    std::printf("double %d rgba %d depth %d\n", doubleBuffered, rgba, depth);
    XFree(visual);
    XCloseDisplay(display);
    return 0;
}
