/*
 * Answers the page renderer's WebGL calls by recording them in webglRecord: a 512 x 512 context
 * that never reports itself lost, textures kept by index with their pixels and parameters, and
 * each clear or draw logged in order, with a draw's arrays copied into frames.
 */
#include "tests/page/recording_webgl.h"

WebglRecord webglRecord;

bool webglMakeContext(int &width, int &height)
{
    width = 512;
    height = 512;
    return true;
}

bool webglContextLost()
{
    return false;
}

void webglRebuild()
{
    webglRecord.rebuilds++;
    // Emptied so that only textures uploaded after a rebuild appear in the record.
    webglRecord.textures.clear();
}

void webglTextureParameters(int index, const PageTexture &texture)
{
    RecordedTexture &recorded = webglRecord.textures[index];
    recorded.minFilter = texture.minFilter;
    recorded.magFilter = texture.magFilter;
    recorded.wrapS = texture.wrapS;
    recorded.wrapT = texture.wrapT;
}

void webglTexture(int index, const PageTexture &texture)
{
    webglTextureParameters(index, texture);
    RecordedTexture &recorded = webglRecord.textures[index];
    recorded.width = texture.width;
    recorded.height = texture.height;
    recorded.rgba.assign(texture.rgba, texture.rgba + std::size_t(texture.width) * texture.height * 4);
    recorded.uploads++;
}

void webglClear()
{
    webglRecord.calls.push_back("clear");
}

void webglDraw(const PageVertex *vertices, int vertexCount, const PageDraw *draws, int drawCount)
{
    webglRecord.calls.push_back("draw");
    webglRecord.frames.push_back({{vertices, vertices + vertexCount}, {draws, draws + drawCount}});
}
