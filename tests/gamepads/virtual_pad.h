// A gamepad of SDL's own making, with the standard layout: SDL reads it as
// it reads a real pad, and it needs no device, display or udev.
#ifndef MOLLIBEK_TESTS_GAMEPADS_VIRTUAL_PAD_H
#define MOLLIBEK_TESTS_GAMEPADS_VIRTUAL_PAD_H

#include <SDL.h>

class VirtualPad {
public:
    // Plugs the pad in, its sticks centred and its triggers let go.
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool plugged() const { return joystick != nullptr; }
    void press(SDL_GameControllerButton button, bool down);
    void move(SDL_GameControllerAxis axis, Sint16 value);
    void pullOut();

private:
    SDL_Joystick *joystick = nullptr;
};

#endif
