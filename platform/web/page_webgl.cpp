/*
 * Drives the page's WebGL. webglMakeContext creates a WebGL 1 context on the canvas, and
 * webglRebuild builds the one program and a dynamic vertex buffer. webglTexture uploads pixels
 * under the page's own index, and webglDraw uploads a frame's vertices and makes one glDrawArrays
 * call per PageDraw. Blending and the bound texture are cached in file variables so that only
 * changed state reaches GL. webglRebuild resets that cache, so it must run in every new or
 * restored context.
 */
#include "platform/web/page_webgl.h"

#include <GLES2/gl2.h>
#include <cstddef>
#include <cstdio>
#include <emscripten/html5.h>

namespace {

const char *const canvas = "#canvas";

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
GLuint program;
GLuint vertexBuffer;
// GL names by page index; 0 means the name is not yet generated in this context.
GLuint textures[maxPageTextures];

// What the context was last told, so that a frame says only what changes.
bool blendOn;
GLenum blendSource, blendDestination;
int boundTexture;

// Positions arrive already in clip coordinates, so the shader applies no matrix.
const char *const vertexShader = R"(
attribute vec2 position;
attribute vec2 textureCoordinates;
attribute vec4 colour;
varying highp vec2 texel;
varying lowp vec4 tint;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    texel = textureCoordinates;
    tint = colour;
}
)";

// The star layer's coordinates run from -4 to 5 over 512 texels: they need
// all the precision a fragment can have.
const char *const fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying highp vec2 texel;
varying lowp vec4 tint;
void main()
{
    gl_FragColor = texture2D(picture, texel) * tint;
}
)";

// Returns the shader whether or not it compiled. A failure is logged only while the context is
// still live.
GLuint compiled(GLenum type, const char *source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done != GL_TRUE && !webglContextLost()) {
        char log[512];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "Mollibek: a shader did not compile: %s\n", log);
    }
    return shader;
}

// Points one attribute at its floats inside the interleaved PageVertex layout. The stride is one
// whole vertex, so colour, which starts 16 bytes in after x, y, s and t, is read every 32 bytes. A
// negative location means the program has no such attribute, and it is skipped.
void attribute(const char *name, int size, std::size_t offset)
{
    const GLint at = glGetAttribLocation(program, name);
    if (at < 0)
        return;
    glEnableVertexAttribArray(GLuint(at));
    glVertexAttribPointer(GLuint(at), size, GL_FLOAT, GL_FALSE, sizeof(PageVertex),
                          reinterpret_cast<const void *>(offset));
}

// Blending and texture as GL's defaults leave them, and as a new context has them.
void forgetState()
{
    blendOn = false;
    blendSource = GL_ONE;
    blendDestination = GL_ZERO;
    boundTexture = -1;
    for (GLuint &texture : textures)
        texture = 0;
}

// Calls GL only on a change: glEnable or glDisable when blending flips, and glBlendFunc when
// blending is on and the factors differ. The factors of a draw without blending are not recorded.
void setBlending(const PageDraw &draw)
{
    if (draw.blend != blendOn) {
        blendOn = draw.blend;
        if (blendOn)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (draw.blend && (draw.blendSource != blendSource || draw.blendDestination != blendDestination)) {
        blendSource = draw.blendSource;
        blendDestination = draw.blendDestination;
        glBlendFunc(blendSource, blendDestination);
    }
}

void bindTexture(int index)
{
    if (index == boundTexture)
        return;
    boundTexture = index;
    glBindTexture(GL_TEXTURE_2D, index < 0 ? 0 : textures[index]);
}

} // namespace

bool webglMakeContext(int &width, int &height)
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.enableExtensionsByDefault = EM_FALSE;
    context = emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0)
        return false;
    emscripten_webgl_make_context_current(context);
    emscripten_webgl_get_drawing_buffer_size(context, &width, &height);
    return true;
}

bool webglContextLost()
{
    return emscripten_is_webgl_context_lost(context);
}

void webglRebuild()
{
    forgetState();
    program = glCreateProgram();
    glAttachShader(program, compiled(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compiled(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(program);
    // The sampler reads unit 0, the unit glBindTexture acts on, since the active unit is never
    // changed here.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Room for maxPageVertices is allocated once without data, 4096 × 32 = 131072 bytes, and each
    // frame overwrites its start. The buffer stays bound for webglDraw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(PageVertex)) * maxPageVertices, nullptr, GL_DYNAMIC_DRAW);
    attribute("position", 2, offsetof(PageVertex, x));
    attribute("textureCoordinates", 2, offsetof(PageVertex, s));
    attribute("colour", 4, offsetof(PageVertex, red));
}

void webglTextureParameters(int index, const PageTexture &texture)
{
    if (textures[index] == 0) {
        glGenTextures(1, &textures[index]);
        // A draw may already have bound this index while its name was still 0. The cache would
        // then match and skip the bind, so resetting it makes bindTexture bind the new name.
        boundTexture = -1;
    }
    bindTexture(index);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture.wrapT);
}

void webglTexture(int index, const PageTexture &texture)
{
    webglTextureParameters(index, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rgba);
}

void webglClear()
{
    glClear(GL_COLOR_BUFFER_BIT);
}

void webglDraw(const PageVertex *vertices, int vertexCount, const PageDraw *draws, int drawCount)
{
    // The whole frame is uploaded once from offset 0, so vertexCount may not exceed
    // maxPageVertices. Each draw then takes its slice: first 6, count 12 draws vertices 6 to 17 as
    // four triangles.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof(PageVertex)) * vertexCount, vertices);
    for (int n = 0; n < drawCount; n++) {
        setBlending(draws[n]);
        bindTexture(draws[n].texture);
        glDrawArrays(GL_TRIANGLES, draws[n].first, draws[n].count);
    }
}
