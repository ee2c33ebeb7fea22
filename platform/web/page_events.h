// What the page's toolkit tells the shell page, and the keys it listens to.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_EVENTS_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_EVENTS_H

// Keys from the whole page, as soon as it is loaded.
void listenForPageKeys();

// After each tick: lets go of the keys pressed and let go since the last one.
void releaseKeysHeldForTheTick();

// The first frame is on the canvas: the shell page drops its progress line
// and notes the time.
void reportFirstFrame();

// A problem the player must see: the shell page shows it in its message line.
void reportPageProblem(const char *text);

// A problem that may pass: shown in the same line until it is cleared, unless
// a lasting problem came first.
void reportPassingProblem(const char *text);
void clearPassingProblem();

#endif
