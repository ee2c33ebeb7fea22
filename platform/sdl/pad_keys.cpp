#include "platform/sdl/pad_keys.h"

#include <SDL.h>

#include "controls/key_sources.h"

namespace {

// The keys a pad holds, each a bit of a PadKeys.
using PadKeys = unsigned;
const unsigned char padKeys[] = {' ', 'i', 'o', 'j', 'l', 'k'};
const int padKeyCount = sizeof padKeys;

struct ButtonKey {
    SDL_GameControllerButton button;
    unsigned char key;
};

const ButtonKey buttonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, ' '},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 'j'},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 'l'},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 'i'},
    {SDL_CONTROLLER_BUTTON_B, 'o'},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 'o'},
    {SDL_CONTROLLER_BUTTON_X, 'k'},
};

// SDL never gives a pad's instance id again: pads take the first free slot,
// and each slot is one key source.
const int slotCount = keySourceCount - firstPadSource;

struct PadSlot {
    SDL_GameController *controller; // null while the slot is free
    SDL_JoystickID id;
    bool buttons[SDL_CONTROLLER_BUTTON_MAX];
    Sint16 axes[SDL_CONTROLLER_AXIS_MAX];
    PadKeys held;
    // Held since the last reading: let go no sooner than the next.
    PadKeys pressedSinceReading;
};

PadSlot slots[slotCount];

PadKeys keyBit(unsigned char key)
{
    for (int i = 0; i < padKeyCount; i++) {
        if (padKeys[i] == key)
            return PadKeys(1) << i;
    }
    return 0;
}

// Beyond half of the axis's range, as the page's 0.5 of its -1 to 1: a stick
// from -32768 to 32767, a trigger from 0 to 32767.
bool beyondHalf(Sint16 value)
{
    return 2 * int(value) > SDL_JOYSTICK_AXIS_MAX;
}

bool beyondHalfBackwards(Sint16 value)
{
    return 2 * int(value) < -SDL_JOYSTICK_AXIS_MAX;
}

PadKeys keysOf(const PadSlot &slot)
{
    PadKeys keys = 0;
    for (const ButtonKey &mapped : buttonKeys) {
        if (slot.buttons[mapped.button])
            keys |= keyBit(mapped.key);
    }
    if (beyondHalf(slot.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT]))
        keys |= keyBit('i');
    if (beyondHalfBackwards(slot.axes[SDL_CONTROLLER_AXIS_LEFTX]))
        keys |= keyBit('j');
    if (beyondHalf(slot.axes[SDL_CONTROLLER_AXIS_LEFTX]))
        keys |= keyBit('l');
    return keys;
}

int sourceOf(const PadSlot &slot)
{
    return firstPadSource + int(&slot - slots);
}

void holdOnly(PadSlot &slot, PadKeys keys)
{
    for (int i = 0; i < padKeyCount; i++) {
        const PadKeys bit = PadKeys(1) << i;
        if ((keys & bit) != 0 && (slot.held & bit) == 0) {
            holdKey(sourceOf(slot), padKeys[i]);
            slot.pressedSinceReading |= bit;
        } else if ((keys & bit) == 0 && (slot.held & bit) != 0) {
            releaseKey(sourceOf(slot), padKeys[i]);
        }
    }
    slot.held = keys;
}

// What the pad's buttons and sticks ask for, but for a key let go that was
// pressed since the last reading.
void follow(PadSlot &slot)
{
    holdOnly(slot, keysOf(slot) | (slot.held & slot.pressedSinceReading));
}

PadSlot *slotOf(SDL_JoystickID id)
{
    for (PadSlot &slot : slots) {
        if (slot.controller != nullptr && slot.id == id)
            return &slot;
    }
    return nullptr;
}

void plugIn(int deviceIndex)
{
    if (slotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr)
        return;
    for (PadSlot &slot : slots) {
        if (slot.controller != nullptr)
            continue;
        slot.controller = SDL_GameControllerOpen(deviceIndex);
        if (slot.controller == nullptr)
            return;
        slot.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot.controller));
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; button++)
            slot.buttons[button] = SDL_GameControllerGetButton(slot.controller, SDL_GameControllerButton(button));
        for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; axis++)
            slot.axes[axis] = SDL_GameControllerGetAxis(slot.controller, SDL_GameControllerAxis(axis));
        slot.held = 0;
        slot.pressedSinceReading = 0;
        follow(slot);
        return;
    }
}

void pullOut(SDL_JoystickID id)
{
    PadSlot *slot = slotOf(id);
    if (slot == nullptr)
        return;
    holdOnly(*slot, 0);
    SDL_GameControllerClose(slot->controller);
    slot->controller = nullptr;
}

void pressButton(SDL_JoystickID id, int button, bool down)
{
    PadSlot *slot = slotOf(id);
    if (slot == nullptr || button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
        return;
    slot->buttons[button] = down;
    follow(*slot);
}

void moveAxis(SDL_JoystickID id, int axis, Sint16 value)
{
    PadSlot *slot = slotOf(id);
    if (slot == nullptr || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX)
        return;
    slot->axes[axis] = value;
    follow(*slot);
}

// A tick has run since the last reading.
void letGoOfQuickPresses()
{
    for (PadSlot &slot : slots) {
        if (slot.controller == nullptr)
            continue;
        slot.pressedSinceReading = 0;
        follow(slot);
    }
}

} // namespace

bool startPadInput()
{
    // SDL would turn Ctrl+C and SIGTERM into a quit event, which the game
    // never reads, and so live on.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // By place, not by label: the bottom button starts the game on a
    // Nintendo pad too.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    return SDL_Init(SDL_INIT_GAMECONTROLLER) == 0;
}

// Every event is read, not only the state at the reading, so that a press
// and its release both count. SDL tells of the pads present at its start as
// plugged in. The events SDL sends besides the pads' are of no use here.
void readGamepads()
{
    letGoOfQuickPresses();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            plugIn(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pullOut(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            pressButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION:
            moveAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
        }
    }
}
