#include "tests/trace/trace_player.h"

#include <cmath>

#include "controls/keyboard.h"
#include "core/game_state.h"
#include "simulation/geometry.h"

static std::uint64_t randomState;

// xorshift64*: the same numbers from every compiler and C library
static std::uint32_t nextRandom()
{
    randomState ^= randomState >> 12;
    randomState ^= randomState << 25;
    randomState ^= randomState >> 27;
    return std::uint32_t((randomState * 0x2545F4914F6CDD1DULL) >> 32);
}

static int randomBelow(int n)
{
    return int(nextRandom() % std::uint32_t(n));
}

// The player changes its mind every few hundred ticks: it mashes keys, hunts
// the disc and shoots it, or lets the ship drift; and the machine changes its
// frame rate.
enum PlayerMood { mashing, hunting, drifting };

static PlayerMood mood;
static int moodTicksLeft;
static int frameMs;
static int elapsedMs;
static int aimTicks;

static const unsigned char gameKeys[] = {'i', 'a', 'o', 's', 'j', 'l', 'k', ' '};
// Keys the game ignores, and letters typed with Caps Lock on.
static const unsigned char otherKeys[] = {'I', 'O', 'J', 'L', 'K', 'x', '1', 13, 27, 200};

static void press(unsigned char key, bool down)
{
    if (down)
        keyboard(key, 0, 0);
    else
        keyboardUp(key, 0, 0);
}

static void changeMood()
{
    mood = PlayerMood(randomBelow(3));
    moodTicksLeft = 50 + randomBelow(400);
    const int framePeriods[] = {2, 4, 7, 8, 16, 17, 33, 40, 0, 1};
    frameMs = framePeriods[randomBelow(10)];
    for (unsigned char key : gameKeys)
        press(key, false);
}

static void mashKeys()
{
    if (randomBelow(4) != 0)
        return;
    // One draw a statement: compilers order a call's arguments as they like.
    const bool other = randomBelow(10) == 0;
    const unsigned char key =
        other ? otherKeys[randomBelow(sizeof otherKeys)] : gameKeys[randomBelow(sizeof gameKeys)];
    const bool down = randomBelow(2) == 0;
    press(key, down);
}

// Turn towards the disc and fly at it; once it is caught, circle it a while
// and shoot.
static void huntDisc()
{
    if (intro) {
        press(' ', randomBelow(8) == 0);
        return;
    }
    if (shipAim) {
        press('i', false);
        press('j', false);
        press('l', false);
        aimTicks = aimTicks + 1;
        press(' ', aimTicks > 20 && randomBelow(30) == 0);
        return;
    }
    aimTicks = 0;
    press(' ', false);
    double turn = std::fmod(double(getAngle(shipx, shipy, discx, discy)) - shipangle, 360.0);
    if (turn > 180)
        turn = turn - 360;
    if (turn < -180)
        turn = turn + 360;
    press('l', turn > 5);
    press('j', turn < -5);
    press('i', turn > -30 && turn < 30);
    press('o', randomBelow(200) == 0);
}

void startTracePlayer(std::uint64_t seed)
{
    // xorshift never leaves 0
    randomState = seed == 0 ? 1 : seed;
    elapsedMs = 0;
    aimTicks = 0;
    changeMood();
}

int playTraceTick()
{
    moodTicksLeft = moodTicksLeft - 1;
    if (moodTicksLeft <= 0)
        changeMood();

    if (mood == mashing)
        mashKeys();
    else if (mood == hunting)
        huntDisc();
    else if (intro)
        press(' ', true);

    // A busy machine now and then stalls a frame for up to a second and a half.
    const int stall = randomBelow(5000) == 0 ? randomBelow(1500) : 0;
    const int jitter = randomBelow(8) == 0 ? randomBelow(3) : 0;
    elapsedMs = elapsedMs + frameMs + jitter + stall;
    return elapsedMs;
}
