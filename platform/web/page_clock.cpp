#include "platform/web/page_clock.h"

static double startMs;
static double leftOutMs;
static double lastFrameMs;
static double lastIntervalMs;
static bool paused;
static bool resumed;
static double pausedSinceMs;

double pageClockMs(double nowMs)
{
    return nowMs - startMs - leftOutMs;
}

void startPageClock(double nowMs)
{
    startMs = nowMs;
    leftOutMs = 0;
    lastFrameMs = 0;
    lastIntervalMs = 0;
    paused = false;
    resumed = false;
}

void pausePageClock(double nowMs)
{
    if (paused)
        return;
    paused = true;
    pausedSinceMs = nowMs;
}

void resumePageClock(double nowMs)
{
    if (!paused)
        return;
    paused = false;
    resumed = true;
    leftOutMs += nowMs - pausedSinceMs;
}

// A long gap, and a gap across a pause that is longer than the last interval,
// count as one more interval like the last, so that the frame rate the game
// measures across it stays what it was.
void noteAnimationFrame(double nowMs)
{
    const double gap = pageClockMs(nowMs) - lastFrameMs;
    if (gap > maxFrameGapMs || (resumed && gap > lastIntervalMs))
        leftOutMs += gap - lastIntervalMs;
    resumed = false;
    lastIntervalMs = pageClockMs(nowMs) - lastFrameMs;
    lastFrameMs = pageClockMs(nowMs);
}
