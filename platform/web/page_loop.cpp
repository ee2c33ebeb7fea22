// The toolkit's loop in the page: one tick (the idle callback) and then one
// frame (the display callback, if the tick asked for it) per animation frame,
// the same alternation as on the desktop.
#include "platform/web/page_toolkit.h"

#include <GL/glut.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/bitmap_text.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_events.h"

static void (*idleCallback)();
static void (*displayCallback)();
static bool redisplayWanted;
static bool frameShown;

static EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    if (event->hidden)
        notePageHidden(emscripten_get_now());
    else
        notePageShown(emscripten_get_now());
    return EM_FALSE;
}

void pageInit(int *argc, char **argv)
{
    glutInit(argc, argv);
    startPageClock(emscripten_get_now());
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    listenForPageKeys();
}

int pageCreateWindow(const char *title)
{
    const int window = glutCreateWindow(title);
    if (window == 0) {
        reportPageProblem("Mollibek needs WebGL, and this browser cannot give it one "
                          "(it may be turned off, or the graphics driver blocked).");
        emscripten_force_exit(1);
    }
    bitmapTextLoad();
    return window;
}

int pageGet(GLenum what)
{
    if (what == GLUT_ELAPSED_TIME)
        return int(pageClockMs(emscripten_get_now()));
    return glutGet(what);
}

void pageIdleFunc(void (*idle)())
{
    idleCallback = idle;
}

void pageDisplayFunc(void (*display)())
{
    displayCallback = display;
}

void pagePostRedisplay()
{
    redisplayWanted = true;
}

static EM_BOOL animationFrame(double, void *)
{
    noteAnimationFrame(emscripten_get_now());
    if (idleCallback != nullptr)
        idleCallback();
    releaseKeysHeldForTheTick();
    if (redisplayWanted && displayCallback != nullptr) {
        redisplayWanted = false;
        displayCallback();
        if (!frameShown) {
            frameShown = true;
            reportFirstFrame();
        }
    }
    return EM_TRUE;
}

void pageMainLoop()
{
    emscripten_request_animation_frame_loop(animationFrame, nullptr);
    emscripten_exit_with_live_runtime();
}
