// The gamepads hold the game's keys: SDL's virtual pads, read as the game
// reads a real one, in one process without a device or a display.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/key_sources.h"
#include "controls/keyboard.h"
#include "platform/sdl/pad_keys.h"
#include "tests/gamepads/virtual_pad.h"
#include "tests/support/fresh_game.h"

namespace {

const std::string gameKeys = " iojlk";

// The game's keys held now, in the order of gameKeys.
std::string heldKeys()
{
    std::string held;
    for (char key : gameKeys) {
        if (keyHeld(static_cast<unsigned char>(key)))
            held += key;
    }
    return held;
}

// SDL's virtual pad gives only its state at each update: pumping SDL's events
// queues each change as a real pad's would be queued, for the game to read.
void letSdlSee()
{
    SDL_PumpEvents();
}

struct ButtonCase {
    std::string name;
    std::string sdlName;
    std::string key;
};

struct StickCase {
    double x;
    std::string key;
};

unsigned char keyNamed(const std::string &name)
{
    return name == "space" ? ' ' : static_cast<unsigned char>(name[0]);
}

std::string keysNamed(const std::string &name)
{
    return name == "none" ? "" : std::string(1, char(keyNamed(name)));
}

// The cases that the page's gamepad test plays too.
void readSharedCases(std::vector<ButtonCase> &buttons, std::vector<StickCase> &sticks)
{
    std::ifstream file(MOLLIBEK_GAMEPAD_CASES);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "button") {
            ButtonCase c;
            std::string pageNumber;
            words >> pageNumber >> c.sdlName >> c.key >> std::ws;
            std::getline(words, c.name);
            buttons.push_back(c);
        } else if (kind == "stick") {
            StickCase c;
            words >> c.x >> c.key;
            sticks.push_back(c);
        }
    }
}

std::vector<ButtonCase> buttonCases()
{
    std::vector<ButtonCase> buttons;
    std::vector<StickCase> sticks;
    readSharedCases(buttons, sticks);
    return buttons;
}

std::vector<StickCase> stickCases()
{
    std::vector<ButtonCase> buttons;
    std::vector<StickCase> sticks;
    readSharedCases(buttons, sticks);
    return sticks;
}

const int gameSignals[] = {SIGINT, SIGTERM};
// What the signals did before SDL started.
struct sigaction actionsBefore[2];

class Gamepads : public FreshGame {
protected:
    static void SetUpTestSuite()
    {
        for (int i = 0; i < 2; i++)
            sigaction(gameSignals[i], nullptr, &actionsBefore[i]);
        ASSERT_TRUE(startPadInput()) << SDL_GetError();
    }

    void SetUp() override
    {
        FreshGame::SetUp();
        forgetKeySources();
    }

    // Plugs a pad in and lets the game read it.
    std::unique_ptr<VirtualPad> plugIn()
    {
        auto pad = std::make_unique<VirtualPad>();
        EXPECT_TRUE(pad->plugged()) << SDL_GetError();
        readGamepads();
        return pad;
    }

    // The pad's button or axis by its name in SDL, as the shared cases give it.
    static void press(VirtualPad &pad, const std::string &sdlName, bool down)
    {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(sdlName.c_str());
        if (button != SDL_CONTROLLER_BUTTON_INVALID) {
            pad.press(button, down);
            return;
        }
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(sdlName.c_str());
        ASSERT_NE(axis, SDL_CONTROLLER_AXIS_INVALID) << sdlName;
        pad.move(axis, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    }
};

class GamepadButtons : public Gamepads, public ::testing::WithParamInterface<ButtonCase> {
};

TEST_P(GamepadButtons, HoldTheirKeyAndLetItGo)
{
    const ButtonCase &c = GetParam();
    auto pad = plugIn();
    press(*pad, c.sdlName, true);
    readGamepads();
    EXPECT_EQ(heldKeys(), keysNamed(c.key));
    press(*pad, c.sdlName, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
}

INSTANTIATE_TEST_SUITE_P(SharedWithThePage, GamepadButtons, ::testing::ValuesIn(buttonCases()),
                         [](const ::testing::TestParamInfo<ButtonCase> &info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The left stick's x from -1 to 1 as the page's pad gives it, on SDL's axis.
TEST_F(Gamepads, LeftStickTurnsBeyondItsDeadZoneOnly)
{
    auto pad = plugIn();
    for (const StickCase &c : stickCases()) {
        SCOPED_TRACE(testing::Message() << "the stick at " << c.x);
        pad->move(SDL_CONTROLLER_AXIS_LEFTX, Sint16(c.x * SDL_JOYSTICK_AXIS_MAX));
        readGamepads();
        EXPECT_EQ(heldKeys(), keysNamed(c.key));
    }
}

// Half of the range is 16383.5 of 32767, either way.
TEST_F(Gamepads, HalfOfAnAxisIsItsEdge)
{
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        const char *held;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, "j"},
        {SDL_CONTROLLER_AXIS_LEFTX, -16384, "j"},
        {SDL_CONTROLLER_AXIS_LEFTX, -16383, ""},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, ""},
        {SDL_CONTROLLER_AXIS_LEFTX, 16383, ""},
        {SDL_CONTROLLER_AXIS_LEFTX, 16384, "l"},
        {SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, "l"},
        // The other axes hold nothing.
        {SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN, ""},
        {SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX, ""},
        // A trigger's joystick axis from -32768 to 32767 is 0 to 32767 in
        // the pad's layout: 0 is 16383 there, 1 is 16384.
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, ""},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, "i"},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX, ""},
    };
    auto pad = plugIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << SDL_GameControllerGetStringForAxis(c.axis) << " at " << c.value);
        pad->move(c.axis, c.value);
        readGamepads();
        EXPECT_EQ(heldKeys(), c.held);
        pad->move(c.axis, c.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? SDL_JOYSTICK_AXIS_MIN : 0);
        readGamepads();
    }
}

TEST_F(Gamepads, UnmappedButtonsHoldNothing)
{
    auto pad = plugIn();
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                            SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_START,
                                            SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE})
        pad->press(button, true);
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
}

// The d-pad and the trigger both thrust: letting one go leaves the other's.
TEST_F(Gamepads, TwoButtonsOfOneKeyHoldItUntilBothLetGo)
{
    auto pad = plugIn();
    pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad->move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    readGamepads();
    pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "i");
    pad->move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
}

TEST_F(Gamepads, KeyboardAndPadHoldAKeyUntilBothLetGo)
{
    auto pad = plugIn();

    keyboardHolds('i', 0, 0);
    pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    readGamepads();
    pad->press(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "i") << "the pad let go of the keyboard's key";
    keyboardReleases('i', 0, 0);
    EXPECT_EQ(heldKeys(), "");

    pad->press(SDL_CONTROLLER_BUTTON_B, true);
    readGamepads();
    keyboardHolds('o', 0, 0);
    keyboardReleases('o', 0, 0);
    EXPECT_EQ(heldKeys(), "o") << "the keyboard let go of the pad's key";
    pad->press(SDL_CONTROLLER_BUTTON_B, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
}

// Pressed and let go between two readings, a button holds its key through
// the next reading, and a tick runs between two readings; a button held
// across readings lets go at the reading that sees it let go.
TEST_F(Gamepads, QuickPressIsHeldUntilTheNextReading)
{
    auto pad = plugIn();
    pad->press(SDL_CONTROLLER_BUTTON_A, true);
    letSdlSee();
    pad->press(SDL_CONTROLLER_BUTTON_A, false);
    letSdlSee();
    pad->move(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    letSdlSee();
    pad->move(SDL_CONTROLLER_AXIS_LEFTX, 0);
    letSdlSee();
    readGamepads();
    EXPECT_EQ(heldKeys(), " l");
    readGamepads();
    EXPECT_EQ(heldKeys(), "");

    pad->press(SDL_CONTROLLER_BUTTON_X, true);
    readGamepads();
    readGamepads();
    pad->press(SDL_CONTROLLER_BUTTON_X, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
}

TEST_F(Gamepads, PadPulledOutLetsItsKeysGo)
{
    auto pad = plugIn();
    keyboardHolds('o', 0, 0);
    pad->press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad->move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    readGamepads();
    EXPECT_EQ(heldKeys(), "ioj");
    pad->pullOut();
    readGamepads();
    EXPECT_EQ(heldKeys(), "o") << "the keyboard's key stays held";
}

TEST_F(Gamepads, TwoPadsHoldTheirOwnKeys)
{
    auto first = plugIn();
    auto second = plugIn();
    first->press(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    second->press(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    second->press(SDL_CONTROLLER_BUTTON_X, true);
    readGamepads();
    EXPECT_EQ(heldKeys(), "ik");
    first->press(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    readGamepads();
    EXPECT_EQ(heldKeys(), "ik") << "the second pad's thrust let go with the first's";
    second->pullOut();
    readGamepads();
    EXPECT_EQ(heldKeys(), "");
    first->press(SDL_CONTROLLER_BUTTON_A, true);
    readGamepads();
    EXPECT_EQ(heldKeys(), " ");
}

// SDL gives every pad plugged in a new id; the pads' key sources are slots
// used again, so plugging in and out far more often than there are sources
// leaves a pad that still plays.
TEST_F(Gamepads, PlugInAndOutAgainAndAgain)
{
    for (int plugging = 0; plugging < 3 * keySourceCount; plugging++) {
        auto pad = plugIn();
        pad->press(SDL_CONTROLLER_BUTTON_B, true);
        readGamepads();
        ASSERT_EQ(heldKeys(), "o") << "pad number " << plugging + 1;
        pad->pullOut();
        readGamepads();
        ASSERT_EQ(heldKeys(), "");
    }
}

// A pad's button held down as it is plugged in holds its key at once.
TEST_F(Gamepads, ButtonHeldWhilePluggedInHolds)
{
    VirtualPad pad;
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    readGamepads();
    EXPECT_EQ(heldKeys(), "l");
}

// Ctrl+C and SIGTERM stay the game's: SDL puts no handler of its own on them.
TEST_F(Gamepads, SignalsDoAsBeforeSdlStarted)
{
    for (int i = 0; i < 2; i++) {
        struct sigaction action = {};
        sigaction(gameSignals[i], nullptr, &action);
        EXPECT_EQ(action.sa_handler, actionsBefore[i].sa_handler) << "signal " << gameSignals[i];
    }
}

} // namespace
