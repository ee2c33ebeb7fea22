/*
 * Gives the tests a pad that SDL attaches as a virtual game controller and opens at once, so each
 * press or move goes straight into SDL's joystick state. Pulling the pad out closes it and
 * detaches its device; the destructor does the same, so a pad leaving scope is unplugged.
 */
#include "tests/gamepads/virtual_pad.h"

VirtualPad::VirtualPad()
{
    SDL_VirtualJoystickDesc description = {};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Mollibek test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    // A negative index means SDL could not attach the pad: joystick stays null and plugged()
    // reports false.
    if (index < 0)
        return;
    joystick = SDL_JoystickOpen(index);
    // A trigger's joystick axis runs from -32768 (let go) to 32767.
    move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
}

VirtualPad::~VirtualPad()
{
    pullOut();
}

void VirtualPad::press(SDL_GameControllerButton button, bool down)
{
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
}

void VirtualPad::move(SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_JoystickSetVirtualAxis(joystick, axis, value);
}

void VirtualPad::pullOut()
{
    if (joystick == nullptr)
        return;
    // The id is taken before closing and then matched against each device index, because the index
    // is not kept and can shift as other pads come and go.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); index++) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id)
            SDL_JoystickDetachVirtual(index);
    }
}
