/*
 * Draws the game's textured layers with nothing else around them, so the benchmark has a baseline
 * for each frame. Each draw function clears the screen, sets GL_REPLACE texturing, places pictures
 * through barePicture and then turns the GL state it enabled back off. It never swaps buffers.
 * setUpPlay and setUpTitle reset the game and then fix the positions that these draws read.
 */
#include "bare_layers.h"

#include <initializer_list>

#include <GL/glut.h>

#include "core/camera.h"
#include "core/game_state.h"
#include "presentation/standard_quad.h"
#include "presentation/texture_table.h"
#include "simulation/board_geometry.h"

// Draws one square picture of half-width halfSize at (x, y). The heading is negated because game
// headings grow clockwise and glRotatef turns anticlockwise.
static void barePicture(int slot, float x, float y, float angle, float halfSize)
{
    glBindTexture(GL_TEXTURE_2D, texName[slot]);
    glPushMatrix();
    glTranslatef(x, y, 0);
    glRotatef(-angle, 0, 0, 1);
    drawQuad(halfSize, halfSize);
    glPopMatrix();
}

static void beginBareFrame()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    // Texel colours replace the current colour, so no vertex colour tints the layers.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

void drawBareLayersOfPlay()
{
    beginBareFrame();
    glBindTexture(GL_TEXTURE_2D, texName[starsSlot]);
    glBegin(GL_POLYGON);
    glTexCoord2f(0, 1);
    // A ten-unit square around (shipx, shipy / 2), with texture coordinates spanning five units
    // each way.
    glVertex2f(shipx - 5, shipy / 2 - 5);
    glTexCoord2f(0, -4);
    glVertex2f(shipx - 5, shipy / 2 + 5);
    glTexCoord2f(5, -4);
    glVertex2f(shipx + 5, shipy / 2 + 5);
    glTexCoord2f(5, 1);
    glVertex2f(shipx + 5, shipy / 2 - 5);
    glEnd();
    // Everything from here on is alpha-blended, so transparent parts of the pictures show the
    // layers beneath.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    barePicture(firstPlanetSlot, planetx, planety, frame / 8.0f, 0.25f);
    barePicture(boardSlot, 0, 0, 0, 1);
    barePicture(platformSlot, 0, 0, platformRotation, 1);
    barePicture(discSlot, discx, discy, discangle, 0.0625f);
    barePicture(shipSlot, shipx, shipy, shipangle, 0.125f);
    barePicture(enemySlot, enemyx, enemyy, enemyangle, 0.125f);
    for (BoardPoint pocket : {leftPocket, rightPocket, topPocket})
        barePicture(pocketRestSlot, float(pocket.x), float(pocket.y), 0, 0.125f);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawBareTitle()
{
    beginBareFrame();
    barePicture(titleSlot, 0, 0, 0, 1);
    glDisable(GL_TEXTURE_2D);
}

void setUpPlay()
{
    // Resets first, then sets gamespeed 1 at fps 120 so that each rate counts one reference tick.
    resetVars();
    intro = false;
    gamespeed = 1;
    fps = 120;
    enemyspeed = 3;
    planetx = -0.3f;
    planety = 0.2f;
    shipx = 0.2f;
    shipy = -0.3f;
    shipangle = 30;
    discx = -0.4f;
    discy = 0.1f;
    enemyx = 0.5f;
    enemyy = 0.5f;
    platformRotation = 200;
    orientMe();
}

void setUpTitle()
{
    resetVars();
}
