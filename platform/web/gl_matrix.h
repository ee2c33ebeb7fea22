// The modelview matrix as OpenGL 1.1 keeps it, worked out as Mesa works it
// out on the desktop: single precision, the same products in the same order,
// so that the page transforms the game's corners to the same floats.
// Matrices are sixteen floats, column by column, as GL keeps them.
#ifndef MOLLIBEK_PLATFORM_WEB_GL_MATRIX_H
#define MOLLIBEK_PLATFORM_WEB_GL_MATRIX_H

struct GlMatrix {
    float m[16];
};

GlMatrix identityMatrix();

// glMultMatrixf: m becomes m times by.
void multiplyMatrix(GlMatrix &m, const GlMatrix &by);

// glTranslatef
void translateMatrix(GlMatrix &m, float x, float y, float z);

// glRotatef about the z axis, the only axis the game turns about: angle in
// degrees, anticlockwise for a positive z, clockwise for a negative one.
void rotateMatrixAboutZ(GlMatrix &m, float angle, float z);

// gluLookAt: m times the view from the eye towards the centre, up as given.
void lookAtMatrix(GlMatrix &m, double eyeX, double eyeY, double eyeZ, double centerX, double centerY,
                  double centerZ, double upX, double upY, double upZ);

// (x, y, 0, 1) through m: the first two of the four coordinates.
void transformCorner(const GlMatrix &m, float x, float y, float out[2]);

#endif
