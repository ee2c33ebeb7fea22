/*
 * Lists game variables by name, address, element count and kind, for the trace tools to digest
 * byte by byte and to print. formatVariable reads one element through the kind and prints it
 * exactly.
 */
#include "tests/trace/game_variables.h"

#include <cstdio>

#include "core/game_state.h"

// Each macro turns the name into its label and takes its address for a single element; the kind
// decides how formatVariable reads it.
#define FLOAT(name) {#name, &name, 1, floatVariable}
#define INT(name) {#name, &name, 1, intVariable}
#define BOOL(name) {#name, &name, 1, boolVariable}

// The digest walks this table in order, so adding, removing or reordering an entry changes every
// digest. The arrays KeyDown and texName are listed by their base address with 256 and 15
// elements.
const GameVariable gameVariables[] = {
    FLOAT(changeGameSpeed), FLOAT(fps), FLOAT(gamespeed), INT(timebase), INT(mytime), INT(myframe), INT(frame),
    FLOAT(camx), FLOAT(camy), FLOAT(camz), FLOAT(ax), FLOAT(ay), FLOAT(az),
    FLOAT(shipx), FLOAT(shipy), FLOAT(shipangle), FLOAT(shipxthrust), FLOAT(shipythrust), FLOAT(thrust),
    FLOAT(power), FLOAT(booster), BOOL(shipAim), INT(shipAimRotDirection), FLOAT(shipAngleFromDisc), BOOL(kdown),
    FLOAT(discx), FLOAT(discy), FLOAT(discxo), FLOAT(discyo), FLOAT(discangle), BOOL(takingShot),
    BOOL(pottable), INT(inPocket),
    FLOAT(enemyx), FLOAT(enemyy), FLOAT(enemyangle), FLOAT(enemyspeed), FLOAT(enemySpeedupRate),
    FLOAT(platformRotation), FLOAT(prs), FLOAT(platformRotationSpeed), FLOAT(rotd), FLOAT(roto),
    INT(pocketLeftHitCount), INT(pocketRightHitCount), INT(pocketTopHitCount),
    INT(timeSinceLastReboundA), INT(timeSinceLastReboundB), INT(timeSinceLastReboundC), INT(timeSinceLastReboundD),
    FLOAT(planetx), FLOAT(planety), FLOAT(planetx2), FLOAT(planety2), FLOAT(planetx3), FLOAT(planety3),
    BOOL(starfield),
    BOOL(intro), BOOL(gameover), BOOL(warning), BOOL(gameoverStart), INT(gameOverCountDown), INT(hit),
    {"KeyDown", KeyDown, 256, boolVariable},
    {"texName", texName, 15, unsignedVariable},
    INT(textureNum),
    FLOAT(deg),
};

// The count is taken from the array's size, so a new entry needs no other change.
const int gameVariableCount = sizeof gameVariables / sizeof gameVariables[0];

void formatVariable(char *text, std::size_t size, const GameVariable &v, std::size_t i)
{
    switch (v.kind) {
    case floatVariable:
        // The float is widened to double without loss, and %a prints it in hex, so two finite
        // values print the same only when their bits match.
        std::snprintf(text, size, "%a", double(static_cast<const float *>(v.address)[i]));
        break;
    case intVariable:
        std::snprintf(text, size, "%d", static_cast<const int *>(v.address)[i]);
        break;
    case boolVariable:
        // The bool is widened to int so that it prints as 0 or 1.
        std::snprintf(text, size, "%d", int(static_cast<const bool *>(v.address)[i]));
        break;
    case unsignedVariable:
        std::snprintf(text, size, "%u", static_cast<const unsigned int *>(v.address)[i]);
        break;
    }
}
