/*
 * Holds one planted fault, chosen by name through plantFault, and routes five GL calls through
 * wrappers that alter only the calls matching that fault before passing them to the real function;
 * with no fault planted, each wrapper passes its call on unchanged.
 */
#include "tests/frames/planted_faults.h"

#include <GL/gl.h>
#include <cstring>

#include "core/game_state.h"
#include "presentation/texture_table.h"

namespace {

enum Fault { none, spriteOff, rotationFlipped, wrongTexture, blendingOff, textColour };

const struct {
    const char *name;
    Fault fault;
} faultNames[] = {
    {"sprite-off", spriteOff},     {"rotation-flipped", rotationFlipped}, {"wrong-texture", wrongTexture},
    {"blending-off", blendingOff}, {"text-colour", textColour},
};

Fault planted = none;

// One pixel of the 512 across the two units the window shows.
const float onePixel = 2.0f / 512;

} // namespace

bool plantFault(const char *name)
{
    for (const auto &fault : faultNames) {
        if (std::strcmp(name, fault.name) == 0) {
            planted = fault.fault;
            return true;
        }
    }
    return false;
}

extern "C" {
void __real_glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void __real_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void __real_glBindTexture(GLenum target, GLuint texture);
void __real_glEnable(GLenum capability);
void __real_glColor3f(GLfloat red, GLfloat green, GLfloat blue);

void __wrap_glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    // Only a translation exactly to the disc's position moves, and it moves one pixel in x.
    if (planted == spriteOff && x == discx && y == discy)
        x += onePixel;
    __real_glTranslatef(x, y, z);
}

void __wrap_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    // Only a rotation by exactly -shipangle is matched, and it turns by +shipangle instead.
    if (planted == rotationFlipped && angle == -shipangle)
        angle = shipangle;
    __real_glRotatef(angle, x, y, z);
}

void __wrap_glBindTexture(GLenum target, GLuint texture)
{
    if (planted == wrongTexture && texture == texName[shipSlot])
        texture = texName[enemySlot];
    __real_glBindTexture(target, texture);
}

void __wrap_glEnable(GLenum capability)
{
    // Dropping the call leaves GL_BLEND in whatever state it already had.
    if (planted == blendingOff && capability == GL_BLEND)
        return;
    __real_glEnable(capability);
}

void __wrap_glColor3f(GLfloat red, GLfloat green, GLfloat blue)
{
    // An exact (1, 1, 0) yellow becomes (1, 0.5, 0); other colours pass through unchanged.
    if (planted == textColour && red == 1 && green == 1 && blue == 0)
        green = 0.5f;
    __real_glColor3f(red, green, blue);
}
}
