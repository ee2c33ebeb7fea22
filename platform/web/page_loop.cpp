// The toolkit's loop in the page: one tick (the idle callback) and then one
// frame (the display callback, if the tick asked for it) per animation frame,
// the same alternation as on the desktop. Play pauses, its clock with it,
// while the page is hidden or the browser has taken the WebGL context away.
#include "platform/web/page_toolkit.h"

#include <GL/glut.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/page_clock.h"
#include "platform/web/page_events.h"
#include "platform/web/page_gl.h"
#include "platform/web/page_webgl.h"

static void (*idleCallback)();
static void (*displayCallback)();
static bool redisplayWanted;
static bool frameShown;

static bool hidden;
static bool contextLost;
static double lastFrameMs;
static double contextLostSinceMs;
static bool contextLossTold;

// Only if the context stays away this long is the player told.
const double contextLossPatienceMs = 5000;

static void notePause(double nowMs)
{
    if (hidden || contextLost)
        pausePageClock(nowMs);
    else
        resumePageClock(nowMs);
}

static EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    hidden = event->hidden;
    notePause(emscripten_get_now());
    return EM_FALSE;
}

// Play stopped with the last frame drawn: the time since is not play time.
static void noteContextLost(double nowMs)
{
    if (contextLost)
        return;
    contextLost = true;
    contextLostSinceMs = nowMs;
    notePause(frameShown ? lastFrameMs : nowMs);
}

// Returning true keeps the browser from its default: a context that never
// comes back.
static EM_BOOL contextTakenAway(int, const void *, void *)
{
    noteContextLost(emscripten_get_now());
    return EM_TRUE;
}

static EM_BOOL contextGivenBack(int, const void *, void *)
{
    pglRestore();
    contextLost = false;
    if (contextLossTold)
        clearPassingProblem();
    contextLossTold = false;
    notePause(emscripten_get_now());
    return EM_TRUE;
}

// The browser tells of a lost context a task or more after the loss: look
// before every frame, so that not one tick runs without a context.
static bool withoutContext(double nowMs)
{
    if (!contextLost && webglContextLost())
        noteContextLost(nowMs);
    if (contextLost && !contextLossTold && nowMs - contextLostSinceMs > contextLossPatienceMs) {
        reportPassingProblem("The graphics card stopped drawing for this page. "
                             "Mollibek goes on as soon as the browser lets it draw again.");
        contextLossTold = true;
    }
    return contextLost;
}

void pageInit(int *, char **)
{
    startPageClock(emscripten_get_now());
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    listenForPageKeys();
}

void pageInitWindowSize(int width, int height)
{
    emscripten_set_canvas_element_size("#canvas", width, height);
}

// The page places its canvas itself.
void pageInitWindowPosition(int, int)
{
}

// The browser shows each frame whole once it is drawn: double-buffered.
void pageInitDisplayMode(unsigned int)
{
}

int pageCreateWindow(const char *)
{
    int width = 0;
    int height = 0;
    if (!webglMakeContext(width, height)) {
        reportPageProblem("Mollibek needs WebGL, and this browser cannot give it one "
                          "(it may be turned off, or the graphics driver blocked).");
        emscripten_force_exit(1);
    }
    webglRebuild();
    pglStart(width, height);
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, contextTakenAway);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, contextGivenBack);
    return 1;
}

int pageGet(GLenum what)
{
    if (what == GLUT_ELAPSED_TIME)
        return int(pageClockMs(emscripten_get_now()));
    return 0;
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

void pageSwapBuffers()
{
    pglFinishFrame();
}

static EM_BOOL animationFrame(double, void *)
{
    const double nowMs = emscripten_get_now();
    if (withoutContext(nowMs))
        return EM_TRUE;
    lastFrameMs = nowMs;
    noteAnimationFrame(nowMs);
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
