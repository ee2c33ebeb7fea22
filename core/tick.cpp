#include "core/tick.h"

#include <GL/glut.h>

#include "controls/keyboard.h"
#include "core/frame.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "simulation/collision.h"
#include "simulation/motion.h"

void tick()
{
    leaveTitleScreen();
    if (!intro) {
        moveObjects();
        collision();
    }
    if (!gameover)
        keys();
}

void idle()
{
    tick();
    // main registered the display callback before the loop began; the game
    // registers the same one again on every tick, which changes nothing. It
    // touches no game state, so it may follow the keys.
    glutDisplayFunc(display);
    glutPostRedisplay();
}
