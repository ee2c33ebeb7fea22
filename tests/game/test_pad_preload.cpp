// A gamepad for the real game, for its tests alone: preloaded into the game
// (LD_PRELOAD), this plugs one of SDL's virtual pads into the game's SDL and
// works its buttons as the test says, one command a line, through the named
// pipe in MOLLIBEK_TEST_PAD_COMMANDS:
//   plug            plug the pad in, once the game has started SDL
//   press NAME      hold the button or axis SDL names so ("a", "dpup",
//                   "righttrigger": an axis all the way)
//   release NAME    let it go
//   pull            pull the pad out
// The game's own thread reads the pad as it reads a real one.
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "tests/gamepads/virtual_pad.h"

namespace {

void waitForTheGamesSdl()
{
    while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void press(VirtualPad &pad, const std::string &name, bool down)
{
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button != SDL_CONTROLLER_BUTTON_INVALID)
        pad.press(button, down);
    else
        pad.move(SDL_GameControllerGetAxisFromString(name.c_str()), down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
}

void followCommands(std::string pipe)
{
    std::ifstream commands(pipe);
    std::unique_ptr<VirtualPad> pad;
    std::string line;
    while (std::getline(commands, line)) {
        std::istringstream words(line);
        std::string command;
        std::string name;
        words >> command >> name;
        if (command == "plug") {
            waitForTheGamesSdl();
            pad = std::make_unique<VirtualPad>();
        } else if (command == "pull") {
            pad.reset();
        } else if (pad && (command == "press" || command == "release")) {
            press(*pad, name, command == "press");
        }
    }
}

__attribute__((constructor)) void startTestPad()
{
    const char *pipe = std::getenv("MOLLIBEK_TEST_PAD_COMMANDS");
    if (pipe != nullptr)
        std::thread(followCommands, std::string(pipe)).detach();
}

} // namespace
