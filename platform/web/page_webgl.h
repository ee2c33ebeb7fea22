// The WebGL side of the page's GL (page_gl.h): the context, one shader
// program (texture times colour), one vertex buffer, and the textures, each
// known by the page's own index. Nothing here keeps what it would need to
// make itself again; page_gl does.
#ifndef MOLLIBEK_PLATFORM_WEB_PAGE_WEBGL_H
#define MOLLIBEK_PLATFORM_WEB_PAGE_WEBGL_H

// A corner of a triangle: where it lies on the canvas (-1 to 1 across), its
// texture coordinates and colour.
struct PageVertex {
    float x, y;
    float s, t;
    float red, green, blue, alpha;
};

// Triangles first to first + count - 1 of the frame's vertices, in one
// texture (-1 for none) with blending on or off.
struct PageDraw {
    int first;
    int count;
    int texture;
    bool blend;
    unsigned blendSource, blendDestination;
};

// A texture with the pixels and parameters it was given: RGBA, rows from
// t = 0 up, sides powers of two.
struct PageTexture {
    int width, height;
    int minFilter, magFilter, wrapS, wrapT;
    const unsigned char *rgba;
};

const int maxPageTextures = 16;
// The most vertices one draw of a frame's triangles takes.
const int maxPageVertices = 4096;

// Makes the context on the page's canvas and makes it current: WebGL 1,
// opaque, without depth, stencil or antialiasing, no extension unasked for;
// false when the browser has no WebGL to give. The drawing buffer's size in
// width and height.
bool webglMakeContext(int &width, int &height);
bool webglContextLost();
// The program and the buffer (room for maxPageVertices), made in a new
// context or one that came back; every texture is forgotten.
void webglRebuild();

// The texture made or made again, its pixels and its parameters.
void webglTexture(int index, const PageTexture &texture);
// Its parameters alone given again.
void webglTextureParameters(int index, const PageTexture &texture);
void webglClear();
void webglDraw(const PageVertex *vertices, int vertexCount, const PageDraw *draws, int drawCount);

#endif
