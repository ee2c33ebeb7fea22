/*
 * Tells the shell page's script of the first frame and of problems; each call reaches a Module
 * function only where the page defines it, passing text as a UTF-8 pointer.
 */
#include "platform/web/page_events.h"

#include <emscripten/emscripten.h>

void reportFirstFrame()
{
    EM_ASM({
        if (Module.firstFrameShown)
            Module.firstFrameShown();
    });
}

void reportPageProblem(const char *text)
{
    EM_ASM({
        if (Module.showProblem)
            Module.showProblem(UTF8ToString($0));
    }, text);
}

void reportPassingProblem(const char *text)
{
    EM_ASM({
        if (Module.showPassingProblem)
            Module.showPassingProblem(UTF8ToString($0));
    }, text);
}

void clearPassingProblem()
{
    EM_ASM({
        if (Module.clearPassingProblem)
            Module.clearPassingProblem();
    });
}
