#pragma once

#include "engine/canvas/paint/CanvasDrawList.h"
#include "platform/gl/TextureCache.h"

namespace fennick::platform {

/// Draws the interface over whatever the bound framebuffer holds. It smooths its own edges.
class CanvasPass {
public:
    explicit CanvasPass(TextureCache& textures);

    void Draw(const CanvasDrawList& list, const Vector2Int& screenSize);

private:
    void UploadQuads(const CanvasDrawList& list);

    TextureCache& _textures;
    /// By `CanvasShader`.
    std::array<GlProgram, 4> _programs;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<CanvasQuad> _quads;
    std::size_t _indexedQuads = 0;
};

} // namespace fennick::platform
