// The one set-up of the game's tests: a fresh program (fresh_program.h) at
// gamespeed 1, one reference tick a tick.
#ifndef MOLLIBEK_TESTS_SUPPORT_FRESH_GAME_H
#define MOLLIBEK_TESTS_SUPPORT_FRESH_GAME_H

#include <gtest/gtest.h>

#include "tests/support/fresh_program.h"

class FreshGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        startFreshProgram();
        gamespeed = 1;
    }
    // Keys are kept across resets, so none may leak into the next test.
    void TearDown() override { releaseAllKeys(); }
};

// The same past the title screen.
class InPlay : public FreshGame {
protected:
    void SetUp() override
    {
        FreshGame::SetUp();
        intro = false;
    }
};

// The same, for tables of cases.
template <typename Case>
class InPlayCases : public InPlay, public ::testing::WithParamInterface<Case> {
};

#endif
