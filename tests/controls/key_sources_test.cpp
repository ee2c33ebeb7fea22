// The several sources of held keys (the keyboard, the pads, the page's touch
// controls): a key stays held while any source holds it.
#include <gtest/gtest.h>

#include "controls/key_sources.h"
#include "controls/keyboard.h"
#include "tests/support/fresh_game.h"

namespace {

class KeySources : public FreshGame {
protected:
    void SetUp() override
    {
        FreshGame::SetUp();
        forgetKeySources();
    }
};

TEST_F(KeySources, KeyIsHeldUntilTheLastSourceLetsGo)
{
    const int pad = firstPadSource + 3;
    keyboardHolds('i', 0, 0);
    holdKey(pad, 'i');
    keyboardReleases('i', 0, 0);
    EXPECT_TRUE(keyHeld('i'));
    EXPECT_TRUE(sourceHoldsKey(pad, 'i'));
    EXPECT_FALSE(sourceHoldsKey(keyboardSource, 'i'));
    releaseKey(pad, 'i');
    EXPECT_FALSE(keyHeld('i'));
}

// The highest source is a bit of its own too.
TEST_F(KeySources, EachSourceHoldsOnItsOwn)
{
    const int last = keySourceCount - 1;
    holdKey(last, 'o');
    holdKey(last - 1, 'o');
    releaseKey(last, 'o');
    EXPECT_TRUE(keyHeld('o'));
    releaseKey(last - 1, 'o');
    EXPECT_FALSE(keyHeld('o'));
}

// As on the desktop before there were other sources: a key released under
// another character stays held, and a key-up reaches the game whoever held
// the key.
TEST_F(KeySources, KeyboardAloneActsAsTheToolkitsCallbacks)
{
    keyboardHolds('i', 0, 0);
    keyboardReleases('I', 0, 0);
    EXPECT_TRUE(keyHeld('i'));
    KeyDown['k'] = true;
    keyboardReleases('k', 0, 0);
    EXPECT_FALSE(keyHeld('k'));
}

} // namespace
