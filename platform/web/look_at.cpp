/*
 * Multiplies the current matrix by a gluLookAt view: the forward, side and up axes are worked out
 * in double, stored as floats in a rotation, and the eye is then moved to the origin.
 */
#include <cmath>

#include "platform/web/page_toolkit.h"

struct Vector {
    double x, y, z;
};

static Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

static Vector normalized(Vector v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector comes back unchanged rather than divided by zero, so an up parallel to the
    // view gives a zero side row instead of NaNs.
    if (length == 0)
        return v;
    return {v.x / length, v.y / length, v.z / length};
}

void pageLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ,
                GLdouble centerX, GLdouble centerY, GLdouble centerZ,
                GLdouble upX, GLdouble upY, GLdouble upZ)
{
    const Vector forward = normalized({centerX - eyeX, centerY - eyeY, centerZ - eyeZ});
    const Vector side = normalized(cross(forward, {upX, upY, upZ}));
    // Side and forward are unit and at right angles, so this up is unit without normalising.
    const Vector up = cross(side, forward);
    // Column by column, as GL keeps its matrices.
    const GLfloat view[16] = {
        GLfloat(side.x), GLfloat(up.x), GLfloat(-forward.x), 0,
        GLfloat(side.y), GLfloat(up.y), GLfloat(-forward.y), 0,
        GLfloat(side.z), GLfloat(up.z), GLfloat(-forward.z), 0,
        0, 0, 0, 1,
    };
    glMultMatrixf(view);
    glTranslated(-eyeX, -eyeY, -eyeZ);
}
