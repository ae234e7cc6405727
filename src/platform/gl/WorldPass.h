#pragma once

#include "platform/gl/MeshBuffers.h"
#include "platform/gl/TextureCache.h"

namespace fennick::platform {

/// Draws a list's world: its shadow map first, then solids, sky and what is blended.
class WorldPass {
public:
    explicit WorldPass(TextureCache& textures);

    /// Clears and fills `framebuffer`, which needs a depth buffer, and leaves it bound. The list must have a view.
    void Draw(const DrawList& list, GLuint framebuffer);

private:
    /// The surface shader with some of its features.
    struct Variant {
        explicit Variant(std::string_view defines);

        GlProgram program;
        std::uint64_t preparedFrame = 0;
    };

    void DrawShadowMap(const DrawList& list);
    void DrawSky(const WorldView& view);
    void DrawBatches(const DrawList& list, std::span<const DrawBatch> batches);
    void DrawDepthOnly(const WorldView& view, const DrawBatch& batch);
    void UseSurface(const DrawList& list, const Surface& surface);

    TextureCache& _textures;
    MeshBuffers _meshes;
    std::map<unsigned, Variant> _variants;
    GlProgram _depthProgram;
    GlProgram _skyProgram;
    GlVertexArray _noVertices;
    GlTexture _shadowMap;
    GlFramebuffer _shadowTarget;
    std::uint64_t _frame = 0;
};

} // namespace fennick::platform
