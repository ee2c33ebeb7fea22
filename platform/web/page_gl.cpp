/*
 * Records the game's GL 1.1 drawing and hands it to the WebGL layer in batches. pglBegin,
 * pglTexCoord2f and pglVertex2f collect up to eight corners, each transformed at once by the top
 * of the modelview stack, and pglEnd turns them into fan triangles appended to one vertex array.
 * Consecutive polygons with the same texture and blending share a draw record. Records go to
 * webglDraw when the arrays fill, before a clear or texture upload, and at pglFinishFrame.
 * pglStart must run before drawing.
 */
#include "platform/web/page_gl.h"

#include <cstdio>
#include <vector>

#include "platform/web/bitmap_glyphs.h"
#include "platform/web/gl_matrix.h"
#include "platform/web/page_webgl.h"

namespace {

struct Colour {
    float red, green, blue, alpha;
};

const Colour white = {1, 1, 1, 1};

// The GL state the game sets, at GL's defaults.
bool texturing = false;
bool blending = false;
GLenum blendSource = GL_ONE;
GLenum blendDestination = GL_ZERO;
GLenum textureMode = GL_MODULATE;
Colour currentColour = white;
int viewport[4];

// The modelview stack, as deep as GL's least.
const int maxMatrices = 32;
// Only the bottom matrix starts as identity; pglPushMatrix copies the top into the next slot
// before using it, so the zeroed ones above are never read.
GlMatrix matrices[maxMatrices] = {identityMatrix()};
int topMatrix = 0;

GlMatrix &modelview()
{
    return matrices[topMatrix];
}

// Textures by the page's index, a name less one; each keeps its pixels. The
// game's names come first, from 1 as on the desktop; the glyphs' texture is
// the page's own, in the last place.
struct KeptTexture {
    PageTexture texture;
    std::vector<unsigned char> pixels;
};

KeptTexture textures[maxPageTextures];
// texturesMade stops one short of this index, so no name the game is given ever reaches the
// glyphs' texture.
const int glyphAtlas = maxPageTextures - 1;
int texturesMade = 0;
int boundTexture = -1;

// The polygon between glBegin and glEnd.
const int maxCorners = 8;
GLenum polygonMode;
PageVertex corners[maxCorners];
int cornerCount;
float nextS, nextT;

// The frame so far.
const int maxDraws = 512;
PageVertex vertices[maxPageVertices];
PageDraw draws[maxDraws];
int vertexCount = 0;
int drawCount = 0;

RasterPosition raster;
Colour rasterColour;

// Sends and empties the recorded arrays; an empty frame makes no WebGL call.
void drawPending()
{
    if (vertexCount > 0)
        webglDraw(vertices, vertexCount, draws, drawCount);
    vertexCount = 0;
    drawCount = 0;
}

// Room for a polygon's triangles in a draw in this texture and blending.
PageVertex *triangles(int count, int texture, bool blend, GLenum source, GLenum destination)
{
    // Flushing first leaves room at the start of the arrays; a polygon here never needs more than
    // 3 * (8 - 2) = 18 vertices.
    if (vertexCount + count > maxPageVertices || drawCount == maxDraws)
        drawPending();
    PageDraw *last = drawCount > 0 ? &draws[drawCount - 1] : nullptr;
    // Joins the last draw when texture and blending match; blend functions count only with
    // blending on. Two textured quads in a row give one draw of 12 vertices.
    const bool sameDraw = last != nullptr && last->texture == texture && last->blend == blend
                       && (!blend || (last->blendSource == source && last->blendDestination == destination));
    if (!sameDraw)
        draws[drawCount++] = {vertexCount, 0, texture, blend, source, destination};
    draws[drawCount - 1].count += count;
    PageVertex *room = &vertices[vertexCount];
    vertexCount += count;
    return room;
}

// A convex polygon as a fan of triangles from its first corner.
void addPolygon(const PageVertex *polygon, int count, int texture, bool blend, GLenum source, GLenum destination)
{
    // A fan of n corners makes n - 2 triangles: a quad gives 6 vertices, corners 0,1,2 and 0,2,3.
    PageVertex *out = triangles(3 * (count - 2), texture, blend, source, destination);
    for (int corner = 2; corner < count; corner++) {
        *out++ = polygon[0];
        *out++ = polygon[corner - 1];
        *out++ = polygon[corner];
    }
}

float acrossCanvas(float pixel, int size)
{
    // Pixel to clip space: 0 maps to -1 and size to +1; for a width of 800, pixel 200 gives 200 *
    // 2 / 800 - 1 = -0.5.
    return pixel * 2 / size - 1;
}

KeptTexture *boundKept(GLenum target)
{
    if (target != GL_TEXTURE_2D || boundTexture < 0)
        return nullptr;
    return &textures[boundTexture];
}

// GL's defaults: mipmaps looked for when a texture is made smaller.
const PageTexture newTexture = {0, 0, GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT, nullptr};

// The name of a texture of the game's own, or 0 when there is no room.
GLuint makeTexture()
{
    // The last slot is kept for the glyphs, so the game gets one name fewer than maxPageTextures.
    if (texturesMade == glyphAtlas) {
        std::fprintf(stderr, "Mollibek: the page has room for only %d textures\n", glyphAtlas);
        return 0;
    }
    textures[texturesMade].texture = newTexture;
    texturesMade++;
    return GLuint(texturesMade);
}

void keepPixels(KeptTexture &kept, int width, int height, const void *rgba)
{
    // The byte count is worked out in size_t; rgba then points into this copy, which stays valid
    // until the next keepPixels on the same texture.
    kept.pixels.assign(static_cast<const unsigned char *>(rgba),
                       static_cast<const unsigned char *>(rgba) + std::size_t(width) * height * 4);
    kept.texture.width = width;
    kept.texture.height = height;
    kept.texture.rgba = kept.pixels.data();
}

} // namespace

void pglClear(GLbitfield mask)
{
    // Polygons recorded before the clear are drawn first, so the batching keeps the order the game
    // gave.
    drawPending();
    if ((mask & GL_COLOR_BUFFER_BIT) != 0)
        webglClear();
}

static void setCapability(GLenum capability, bool on)
{
    if (capability == GL_TEXTURE_2D)
        texturing = on;
    else if (capability == GL_BLEND)
        blending = on;
}

void pglEnable(GLenum capability)
{
    setCapability(capability, true);
}

void pglDisable(GLenum capability)
{
    setCapability(capability, false);
}

void pglBlendFunc(GLenum source, GLenum destination)
{
    blendSource = source;
    blendDestination = destination;
}

void pglTexEnvf(GLenum target, GLenum name, GLfloat value)
{
    if (target == GL_TEXTURE_ENV && name == GL_TEXTURE_ENV_MODE)
        textureMode = GLenum(value);
}

void pglGenTextures(GLsizei count, GLuint *names)
{
    for (GLsizei i = 0; i < count; i++)
        names[i] = makeTexture();
}

void pglBindTexture(GLenum target, GLuint name)
{
    if (target == GL_TEXTURE_2D)
        boundTexture = name > 0 && int(name) <= texturesMade ? int(name) - 1 : -1;
}

void pglTexParameteri(GLenum target, GLenum name, GLint value)
{
    KeptTexture *kept = boundKept(target);
    if (kept == nullptr)
        return;
    PageTexture &texture = kept->texture;
    if (name == GL_TEXTURE_MIN_FILTER)
        texture.minFilter = value;
    else if (name == GL_TEXTURE_MAG_FILTER)
        texture.magFilter = value;
    else if (name == GL_TEXTURE_WRAP_S)
        texture.wrapS = value;
    else if (name == GL_TEXTURE_WRAP_T)
        texture.wrapT = value;
    // Before its pixels exist the parameters are only stored; webglTexture takes them with the
    // image later.
    if (texture.rgba != nullptr)
        webglTextureParameters(boundTexture, texture);
}

void pglTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                   GLenum format, GLenum type, const void *pixels)
{
    KeptTexture *kept = boundKept(target);
    // Mipmap levels above 0, borders and null pixels are ignored, as are images with nothing
    // bound.
    if (kept == nullptr || level != 0 || border != 0 || pixels == nullptr)
        return;
    if (internalFormat != GL_RGBA || format != GL_RGBA || type != GL_UNSIGNED_BYTE) {
        std::fprintf(stderr, "Mollibek: the page takes textures of RGBA bytes only\n");
        return;
    }
    // Queued draws refer to the texture by index and are drawn later, so they are sent before its
    // pixels change.
    drawPending();
    keepPixels(*kept, width, height, pixels);
    webglTexture(boundTexture, kept->texture);
}

void pglBegin(GLenum mode)
{
    polygonMode = mode;
    cornerCount = 0;
}

void pglTexCoord2f(GLfloat s, GLfloat t)
{
    nextS = s;
    nextT = t;
}

void pglVertex2f(GLfloat x, GLfloat y)
{
    if (cornerCount == maxCorners)
        return;
    // Each corner takes the colour current when it is given, white under GL_REPLACE.
    const Colour colour = textureMode == GL_REPLACE ? white : currentColour;
    PageVertex &corner = corners[cornerCount++];
    float at[2];
    // With the identity projection only the modelview applies; of the transformed corner, x and y
    // are kept.
    transformCorner(modelview(), x, y, at);
    corner = {at[0], at[1], nextS, nextT, colour.red, colour.green, colour.blue, colour.alpha};
}

void pglEnd()
{
    // Other modes, and polygons of fewer than three corners, are dropped; with texturing off the
    // draw gets texture -1.
    if (polygonMode == GL_POLYGON && cornerCount >= 3)
        addPolygon(corners, cornerCount, texturing ? boundTexture : -1, blending, blendSource, blendDestination);
    cornerCount = 0;
}

void pglColor3f(GLfloat red, GLfloat green, GLfloat blue)
{
    currentColour = {red, green, blue, 1};
}

void pglLoadIdentity()
{
    modelview() = identityMatrix();
}

void pglPushMatrix()
{
    // A push on a full stack is ignored, as pglPopMatrix ignores a pop at the bottom, so topMatrix
    // stays in 0 to 31.
    if (topMatrix + 1 == maxMatrices)
        return;
    matrices[topMatrix + 1] = matrices[topMatrix];
    topMatrix++;
}

void pglPopMatrix()
{
    if (topMatrix > 0)
        topMatrix--;
}

void pglTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    translateMatrix(modelview(), x, y, z);
}

void pglRotatef(GLfloat angle, GLfloat, GLfloat, GLfloat z)
{
    rotateMatrixAboutZ(modelview(), angle, z);
}

void pglLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
               GLdouble upX, GLdouble upY, GLdouble upZ)
{
    lookAtMatrix(modelview(), eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ);
}

void pglRasterPos2f(GLfloat x, GLfloat y)
{
    const GlMatrix projection = identityMatrix();
    // The raster colour is taken here, as GL takes it, so a later pglColor3f does not change text
    // already placed.
    raster = rasterPosition(x, y, modelview().m, projection.m, viewport);
    rasterColour = currentColour;
}

// The glyph's set pixels in the raster's colour over what is there, the rest
// leaving it be, whatever the game's blending: as glBitmap sets pixels.
void pglBitmapCharacter(void *font, int character)
{
    GlyphQuad quad;
    if (!placeGlyph(font, character, raster, viewport, quad))
        return;
    const float left = acrossCanvas(quad.left, viewport[2]);
    const float right = acrossCanvas(quad.right, viewport[2]);
    const float bottom = acrossCanvas(quad.bottom, viewport[3]);
    const float top = acrossCanvas(quad.top, viewport[3]);
    const Colour c = rasterColour;
    const PageVertex glyph[4] = {
        {left, bottom, quad.s0, quad.t0, c.red, c.green, c.blue, c.alpha},
        {right, bottom, quad.s1, quad.t0, c.red, c.green, c.blue, c.alpha},
        {right, top, quad.s1, quad.t1, c.red, c.green, c.blue, c.alpha},
        {left, top, quad.s0, quad.t1, c.red, c.green, c.blue, c.alpha},
    };
    addPolygon(glyph, 4, glyphAtlas, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void pglStart(int width, int height)
{
    viewport[0] = 0;
    viewport[1] = 0;
    viewport[2] = width;
    viewport[3] = height;
    // The atlas is filled in a temporary buffer; keepPixels copies it, so the texture keeps its
    // own pixels for pglRestore.
    std::vector<unsigned char> rgba(std::size_t(glyphAtlasWidth) * glyphAtlasHeight() * 4);
    fillGlyphAtlas(rgba.data());
    PageTexture &atlas = textures[glyphAtlas].texture;
    atlas = newTexture;
    atlas.minFilter = GL_NEAREST;
    atlas.magFilter = GL_NEAREST;
    keepPixels(textures[glyphAtlas], glyphAtlasWidth, glyphAtlasHeight(), rgba.data());
    webglTexture(glyphAtlas, atlas);
}

void pglFinishFrame()
{
    drawPending();
}

void pglRestore()
{
    webglRebuild();
    // Every index with pixels is uploaded again under the same index, the glyphs' texture
    // included; textures that never got an image are skipped.
    for (int index = 0; index < maxPageTextures; index++)
        if (textures[index].texture.rgba != nullptr)
            webglTexture(index, textures[index].texture);
}
