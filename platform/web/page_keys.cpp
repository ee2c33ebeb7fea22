// Keys from the page as the desktop toolkit gives them: the character typed
// (so Shift and Caps Lock give upper case), Ctrl with a letter its control
// code. The game's keys and the space bar do nothing else in the page: no
// scrolling, no browser shortcut.
//
// The keyboard is one of several sources that hold keys (controls/
// key_sources.h): the page's touch controls and gamepads hold the game's keys
// through the same path (pageHoldKey and pageReleaseKey, called from the
// page's scripts). A key is held while any source holds it, so that a finger
// lifted from "Thrust" does not let go of an 'i' the keyboard still holds.
// The game registers the keyboard's side of that path as its key callbacks.
//
// The game looks at the held keys once a tick, and the page ticks once an
// animation frame: a key pressed and let go between two ticks is let go only
// after the next tick, so that the tick sees it, as the desktop's far more
// frequent ticks do.
#include "platform/web/page_toolkit.h"

#include <cstring>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "controls/key_sources.h"
#include "controls/keyboard.h"
#include "platform/web/page_events.h"

static void (*keyDownCallback)(unsigned char key, int x, int y);
static void (*keyUpCallback)(unsigned char key, int x, int y);
// What the game has been told: held from its key-down to its key-up.
static bool held[256];
static bool pressedSinceTick[256];
static bool releaseAfterTick[256];

static bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The Latin-1 character of a key that types one, or -1 (Shift, arrows...).
static int typedCharacter(const EmscriptenKeyboardEvent *event)
{
    const unsigned char *key = reinterpret_cast<const unsigned char *>(event->key);
    int c = -1;
    if (key[0] != 0 && key[0] < 0x80 && key[1] == 0)
        c = key[0];
    else if ((key[0] == 0xC2 || key[0] == 0xC3) && key[1] != 0 && key[2] == 0)
        c = ((key[0] & 0x1F) << 6) | (key[1] & 0x3F);
    if (c != -1 && event->ctrlKey && isLetter(c))
        c &= 0x1F;
    return c;
}

static bool isGameKey(const EmscriptenKeyboardEvent *event)
{
    return std::strlen(event->key) == 1 && std::strchr(" iaosjlkIAOSJLK", event->key[0]) != nullptr;
}

static bool isSource(int source)
{
    return source >= 0 && source < keySourceCount;
}

static void letGo(unsigned char c)
{
    held[c] = false;
    releaseAfterTick[c] = false;
    keyboardUp(c, 0, 0);
}

// A hold again while held (a key's repeats) reaches the game too, as on the
// desktop, but only the first press waits for a tick.
static void keyGoesDown(unsigned char c)
{
    if (!held[c])
        pressedSinceTick[c] = true;
    held[c] = true;
    releaseAfterTick[c] = false;
    keyboard(c, 0, 0);
}

// The last source has let go.
static void keyGoesUp(unsigned char c)
{
    if (!held[c])
        return;
    if (pressedSinceTick[c])
        releaseAfterTick[c] = true;
    else
        letGo(c);
}

extern "C" {

// Nothing is held before the game listens for keys.
EMSCRIPTEN_KEEPALIVE void pageHoldKey(int source, int c)
{
    if (isSource(source) && source != keyboardSource && c >= 0 && c < 256 && keyDownCallback != nullptr)
        holdKey(source, static_cast<unsigned char>(c));
}

EMSCRIPTEN_KEEPALIVE void pageReleaseKey(int source, int c)
{
    if (isSource(source) && source != keyboardSource && c >= 0 && c < 256)
        releaseKey(source, static_cast<unsigned char>(c));
}
}

static EM_BOOL keyDown(int, const EmscriptenKeyboardEvent *event, void *)
{
    const int c = typedCharacter(event);
    if (c != -1 && keyDownCallback != nullptr)
        keyDownCallback(static_cast<unsigned char>(c), 0, 0);
    return isGameKey(event);
}

static EM_BOOL keyUp(int, const EmscriptenKeyboardEvent *event, void *)
{
    const int c = typedCharacter(event);
    if (c != -1 && keyUpCallback != nullptr)
        keyUpCallback(static_cast<unsigned char>(c), 0, 0);
    return isGameKey(event);
}

void releaseKeysHeldForTheTick()
{
    for (int c = 0; c < 256; c++) {
        if (releaseAfterTick[c])
            letGo(static_cast<unsigned char>(c));
        pressedSinceTick[c] = false;
    }
}

static void releaseEveryKey()
{
    forgetKeySources();
    for (int c = 0; c < 256; c++) {
        if (held[c])
            letGo(static_cast<unsigned char>(c));
    }
}

static EM_BOOL windowBlurred(int, const EmscriptenFocusEvent *, void *)
{
    releaseEveryKey();
    return EM_FALSE;
}

static EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent *event, void *)
{
    if (event->hidden)
        releaseEveryKey();
    return EM_FALSE;
}

// A page that is hidden or has lost the focus hears no key-ups and no lifted
// fingers: everything held is let go. The window's own blur, not that of each
// element in it (a tap on a button takes the focus from the canvas, and must
// not let go of another finger's key): blur does not bubble, so a listener
// outside the capture phase hears only the window's.
void listenForPageKeys()
{
    sendKeysTo(keyGoesDown, keyGoesUp);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, keyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, keyUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, windowBlurred);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
}

void pageKeyboardFunc(void (*down)(unsigned char key, int x, int y))
{
    keyDownCallback = down;
}

void pageKeyboardUpFunc(void (*up)(unsigned char key, int x, int y))
{
    keyUpCallback = up;
}
