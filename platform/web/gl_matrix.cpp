/*
 * Works out GL's fixed-function matrix operations in single precision, with column-major matrices
 * as GL keeps them. The operations are identity, multiply, translate, rotate about z, look-at, and
 * carrying a 2D point through a matrix. Each change multiplies m on the right, so a run of calls
 * composes as the same calls on GL's matrix stack do.
 */
#include "platform/web/gl_matrix.h"

#include <cmath>

namespace {

struct Vector {
    float x, y, z;
};

Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// GLU keeps the view's axes in floats.
Vector normalized(Vector v)
{
    // The squares are summed in float and the root taken in double. A zero vector comes back
    // unchanged rather than being divided by zero.
    const float length = std::sqrt(double(v.x * v.x + v.y * v.y + v.z * v.z));
    if (length == 0)
        return v;
    return {v.x / length, v.y / length, v.z / length};
}

} // namespace

GlMatrix identityMatrix()
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// Row by row, each element the four products summed left to right.
void multiplyMatrix(GlMatrix &m, const GlMatrix &by)
{
    // The product m * by is built in a temporary, because m is both operand and result.
    const float *a = m.m;
    const float *b = by.m;
    GlMatrix product;
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++)
            product.m[column * 4 + row] = a[row] * b[column * 4] + a[4 + row] * b[column * 4 + 1]
                                        + a[8 + row] * b[column * 4 + 2] + a[12 + row] * b[column * 4 + 3];
    }
    m = product;
}

void translateMatrix(GlMatrix &m, float x, float y, float z)
{
    // Multiplying by a translation changes only the last column: each row of m dotted with (x, y,
    // z, 1).
    for (int row = 0; row < 4; row++)
        m.m[12 + row] = m.m[row] * x + m.m[4 + row] * y + m.m[8 + row] * z + m.m[12 + row];
}

void rotateMatrixAboutZ(GlMatrix &m, float angle, float z)
{
    // Only z's sign counts: a zero z leaves m unchanged, and a negative z turns the other way.
    if (z == 0)
        return;
    // Mesa takes the sine and cosine in single precision: glibc's on the
    // desktop, which the page's C library matches in all but the last bit of
    // a few.
    const float radians = angle * M_PI / 180.0;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    GlMatrix rotation = identityMatrix();
    rotation.m[0] = c;
    rotation.m[5] = c;
    rotation.m[1] = z < 0 ? -s : s;
    rotation.m[4] = z < 0 ? s : -s;
    multiplyMatrix(m, rotation);
}

void lookAtMatrix(GlMatrix &m, double eyeX, double eyeY, double eyeZ, double centerX, double centerY,
                  double centerZ, double upX, double upY, double upZ)
{
    const Vector forward =
        normalized({float(centerX - eyeX), float(centerY - eyeY), float(centerZ - eyeZ)});
    // side is forward crossed with up, and up is then made again from side and forward, so the
    // three axes are square to one another.
    const Vector side = normalized(cross(forward, {float(upX), float(upY), float(upZ)}));
    const Vector up = cross(side, forward);
    const GlMatrix view = {{
        side.x, up.x, -forward.x, 0,
        side.y, up.y, -forward.y, 0,
        side.z, up.z, -forward.z, 0,
        0, 0, 0, 1,
    }};
    multiplyMatrix(m, view);
    // Translating by the negated eye last gives m * view * T(-eye).
    translateMatrix(m, float(-eyeX), float(-eyeY), float(-eyeZ));
}

void transformCorner(const GlMatrix &m, float x, float y, float out[2])
{
    // Takes z as 0 and w as 1, and keeps only x and y.
    out[0] = m.m[0] * x + m.m[4] * y + m.m[12];
    out[1] = m.m[1] * x + m.m[5] * y + m.m[13];
}
