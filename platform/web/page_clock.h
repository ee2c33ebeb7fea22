// The game's clock in the page: milliseconds of play since start-up, from the
// browser's monotonic clock, leaving out the time play was paused (the page
// hidden, or its WebGL context taken away) and any gap of more than
// maxFrameGapMs between two animation frames (a minimised window, a sleeping
// machine): the gap across either counts as one ordinary frame interval
// instead. Coming back, play resumes where it stopped, at the same pace.
// Every function takes the monotonic clock's reading now, in milliseconds.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_CLOCK_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_CLOCK_H

constexpr double maxFrameGapMs = 1000;

void startPageClock(double nowMs);
void pausePageClock(double nowMs);
void resumePageClock(double nowMs);
void noteAnimationFrame(double nowMs);
double pageClockMs(double nowMs);

#endif
