/*
 * Keeps the table of held keys, which the key sources write. Once per tick, keys() reads that
 * table and changes the ship's velocity, heading, boost fuel and the held disc.
 */
#include "controls/keyboard.h"

#include <cmath>

#include "core/game_state.h"

void keyboard(unsigned char key, int, int)
{
    KeyDown[key] = true;
}

void keyboardUp(unsigned char key, int, int)
{
    KeyDown[key] = false;
}

void releaseAllKeys()
{
    for (bool &held : KeyDown)
        held = false;
}

bool keyHeld(unsigned char key)
{
    return KeyDown[key];
}

void keys()
{
    if (keyHeld('i') || keyHeld('a')) {
        const double h = double(shipangle) * deg;
        // With a heading of 90, thrust 25000, power 1 and gamespeed 1, shipxthrust grows by
        // 0.00004 per tick and shipythrust barely changes.
        shipxthrust = double(shipxthrust) + std::sin(h) / thrust * power * gamespeed;
        shipythrust = double(shipythrust) + std::cos(h) / thrust * power * gamespeed;
    }

    // Boosting pushes three times as hard and burns gamespeed fuel per tick. The fuel may end
    // below zero, for example 0.5 becomes -0.5, which stops boosting.
    if (booster > 0 && !shipAim && (keyHeld('o') || keyHeld('s'))) {
        const double h = double(shipangle) * deg;
        shipxthrust = double(shipxthrust) + std::sin(h) / thrust * 3 * power * gamespeed;
        shipythrust = double(shipythrust) + std::cos(h) / thrust * 3 * power * gamespeed;
        booster = double(booster) - gamespeed;
    }

    if (keyHeld('j'))
        shipangle = double(shipangle) - gamespeed;
    if (keyHeld('l'))
        shipangle = double(shipangle) + gamespeed;

    // kdown makes 'k' act once per press: it turns the ship about, or reverses its circling while
    // it aims.
    if (keyHeld('k') && !kdown) {
        kdown = true;
        if (!shipAim)
            shipangle = double(shipangle) + 180.0f;
        else
            shipAimRotDirection = -shipAimRotDirection;
    }
    if (!keyHeld('k'))
        kdown = false;

    // Shooting sends the disc off at 0.006 along the heading. The ship's velocity is replaced by a
    // recoil of 0.001 in the opposite direction.
    if (shipAim && keyHeld(' ')) {
        const double h = double(shipangle) * deg;
        shipAim = false;
        discxo = std::sin(h) * 0.006;
        discyo = std::cos(h) * 0.006;
        shipxthrust = std::sin(h) * -0.001;
        shipythrust = std::cos(h) * -0.001;
    }
}
