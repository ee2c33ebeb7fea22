// Preloaded into the game by startup_bench: at the game's first frame, once
// it is shown, writes the monotonic clock's time to the descriptor that
// MOLLIBEK_FIRST_FRAME_FD names and ends the game.
#include <GL/glx.h>
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>
#include <unistd.h>

extern "C" void glXSwapBuffers(Display *display, GLXDrawable drawable)
{
    using Swap = void (*)(Display *, GLXDrawable);
    const Swap swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    swap(display, drawable);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *fd = std::getenv("MOLLIBEK_FIRST_FRAME_FD");
    if (fd != nullptr && write(std::atoi(fd), &now, sizeof now) != sizeof now)
        _exit(1);
    _exit(0);
}
