#include <gtest/gtest.h>

#include "platform/web/page_clock.h"

namespace {

// Animation frames every 16 ms from `from` up to and including `to`.
void framesBetween(double from, double to)
{
    for (double t = from; t <= to; t += 16)
        noteAnimationFrame(t);
}

TEST(PageClock, CountsFromStartUpWhilePlayRuns)
{
    startPageClock(5000);
    framesBetween(5016, 7000);
    EXPECT_DOUBLE_EQ(pageClockMs(7000), 2000);
}

// The paused time is left out, and the frame that follows a pause comes one
// ordinary interval after the last before it, however long the browser took
// to come back to drawing.
TEST(PageClock, LeavesOutTheTimePlayIsPaused)
{
    startPageClock(0);
    framesBetween(16, 992);
    pausePageClock(1000);
    resumePageClock(31000);
    noteAnimationFrame(31250);
    EXPECT_DOUBLE_EQ(pageClockMs(31250), 1008);
    noteAnimationFrame(31266);
    EXPECT_DOUBLE_EQ(pageClockMs(31266), 1024);
}

TEST(PageClock, PausedTwiceInARowCountsOnce)
{
    startPageClock(0);
    pausePageClock(100);
    pausePageClock(200);
    resumePageClock(600);
    resumePageClock(700);
    EXPECT_DOUBLE_EQ(pageClockMs(700), 200);
}

// A sleeping machine, the page never hidden: the gap counts as one frame.
TEST(PageClock, ShortensAGapBetweenFramesLongerThanASecondToOneFrame)
{
    startPageClock(0);
    framesBetween(16, 992);
    noteAnimationFrame(11000);
    EXPECT_DOUBLE_EQ(pageClockMs(11000), 1008);
    noteAnimationFrame(11016);
    EXPECT_DOUBLE_EQ(pageClockMs(11016), 1024);
}

TEST(PageClock, AGapAtTheFirstFrameCountsNothing)
{
    startPageClock(0);
    noteAnimationFrame(3000);
    EXPECT_DOUBLE_EQ(pageClockMs(3000), 0);
}

TEST(PageClock, KeepsAGapOfUpToASecond)
{
    startPageClock(0);
    noteAnimationFrame(100);
    noteAnimationFrame(100 + maxFrameGapMs);
    EXPECT_DOUBLE_EQ(pageClockMs(100 + maxFrameGapMs), 100 + maxFrameGapMs);
}

// Paused for long: the paused time is left out once, and what remains
// between the frames before and after is an ordinary gap.
TEST(PageClock, PausedTimeIsNotLeftOutTwice)
{
    startPageClock(0);
    noteAnimationFrame(500);
    pausePageClock(600);
    resumePageClock(20600);
    noteAnimationFrame(20700);
    EXPECT_DOUBLE_EQ(pageClockMs(20700), 700);
}

} // namespace
