// Keys from the page as the desktop toolkit gives them: the character typed
// (so Shift and Caps Lock give upper case), Ctrl with a letter its control
// code. The game's keys and the space bar do nothing else in the page: no
// scrolling, no browser shortcut.
//
// The game looks at the held keys once a tick, and the page ticks once an
// animation frame: a key pressed and let go between two ticks is let go only
// after the next tick, so that the tick sees it, as the desktop's far more
// frequent ticks do.
#include "platform/web/page_toolkit.h"

#include <cstring>
#include <emscripten/html5.h>

#include "platform/web/page_events.h"

static void (*keyDownCallback)(unsigned char key, int x, int y);
static void (*keyUpCallback)(unsigned char key, int x, int y);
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

static void release(int c)
{
    held[c] = false;
    releaseAfterTick[c] = false;
    if (keyUpCallback != nullptr)
        keyUpCallback(static_cast<unsigned char>(c), 0, 0);
}

static EM_BOOL keyDown(int, const EmscriptenKeyboardEvent *event, void *)
{
    const int c = typedCharacter(event);
    if (c != -1 && keyDownCallback != nullptr) {
        // a held key's repeats reach the game too, as on the desktop, but
        // only its first press waits for a tick
        if (!held[c])
            pressedSinceTick[c] = true;
        held[c] = true;
        releaseAfterTick[c] = false;
        keyDownCallback(static_cast<unsigned char>(c), 0, 0);
    }
    return isGameKey(event);
}

static EM_BOOL keyUp(int, const EmscriptenKeyboardEvent *event, void *)
{
    const int c = typedCharacter(event);
    if (c != -1 && held[c] && pressedSinceTick[c])
        releaseAfterTick[c] = true;
    else if (c != -1)
        release(c);
    return isGameKey(event);
}

void releaseKeysHeldForTheTick()
{
    for (int c = 0; c < 256; c++) {
        if (releaseAfterTick[c])
            release(c);
        pressedSinceTick[c] = false;
    }
}

// A page that loses the focus hears no more key-ups: let go of what is held.
static EM_BOOL focusLost(int, const EmscriptenFocusEvent *, void *)
{
    for (int c = 0; c < 256; c++) {
        if (held[c])
            release(c);
    }
    return EM_FALSE;
}

void listenForPageKeys()
{
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, keyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, keyUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, focusLost);
}

void pageKeyboardFunc(void (*down)(unsigned char key, int x, int y))
{
    keyDownCallback = down;
}

void pageKeyboardUpFunc(void (*up)(unsigned char key, int x, int y))
{
    keyUpCallback = up;
}
