/*
 * Draws a list of interface batches as textured or plain quads, with one shader program for each
 * kind. The constructor records the vertex layout once; each `Draw` then joins the quads of all
 * batches into one vertex buffer and walks the batches in the same order, drawing each from its
 * own range.
 */
#include "platform/gl/CanvasPass.h"

#include "platform/gl/CanvasShaders.h"

namespace fennick::platform {
namespace {

// Two triangles that share the corners 0 and 2.
constexpr std::array<std::uint32_t, 6> QuadIndices = {0, 1, 2, 0, 2, 3};

GlProgram MakeProgram(std::string_view name) {
    return {CanvasVertexShader, CanvasFragmentShader, fmt::format("#define {}", name)};
}

void ClipTo(const Rect& clip) {
    const Vector2Int min = glm::round(clip.min);
    // The edges are rounded, not the size, so clips that meet still meet in pixels: 10.4 to 20.6
    // gives 10 and a size of 11. GL refuses a negative size, hence the 0.
    const Vector2Int size = glm::max(Vector2Int(glm::round(clip.max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

} // namespace

CanvasPass::CanvasPass(TextureCache& textures)
    : _textures(textures),
      _programs{MakeProgram("FLAT"), MakeProgram("BOX"), MakeProgram("PICTURE"), MakeProgram("GLYPH")} {
    constexpr std::size_t Stride = sizeof(CanvasVertex);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The locations must match those in `CanvasVertexShader`. Each call also records the buffer
    // bound above, so later uploads need no new setup.
    SetAttribute(0, 3, GL_FLOAT, Stride, offsetof(CanvasVertex, position));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, Stride, offsetof(CanvasVertex, color));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, Stride, offsetof(CanvasVertex, rimColor));
    SetAttribute(3, 2, GL_FLOAT, Stride, offsetof(CanvasVertex, offset));
    SetAttribute(4, 2, GL_FLOAT, Stride, offsetof(CanvasVertex, source));
    SetAttribute(5, 3, GL_FLOAT, Stride, offsetof(CanvasVertex, shape));
    SetAttribute(6, 2, GL_FLOAT, Stride, offsetof(CanvasVertex, edge));
    SetAttribute(7, 3, GL_FLOAT, Stride, offsetof(CanvasVertex, cut));
    glBindVertexArray(0);
}

void CanvasPass::Draw(const CanvasDrawList& list, const Vector2Int& screenSize) {
    if (list.Batches().empty()) {
        return;
    }
    // Bound before the upload, because the index buffer's binding belongs to the vertex array.
    glBindVertexArray(_layout);
    UploadQuads(list);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The shaders give premultiplied colours, so the source is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // Each program has its own uniforms, and `Set` reaches only the one in use.
    for (const GlProgram& program : _programs) {
        program.Use();
        program.Set("screenSize", Vector2(screenSize));
    }

    std::size_t first = 0;
    for (const CanvasBatch& batch : list.Batches()) {
        _programs[static_cast<std::size_t>(batch.shader)].Use();
        if (batch.texture) {
            _textures.Bind(batch.texture);
        }
        ClipTo(batch.clip);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * QuadIndices.size()), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(QuadIndices)));
        // Counted in quads: after a batch of 2 the next starts at index 12, which is byte 48.
        first += batch.quads.size();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void CanvasPass::UploadQuads(const CanvasDrawList& list) {
    _quads.clear();
    for (const CanvasBatch& batch : list.Batches()) {
        _quads.insert(_quads.end(), batch.quads.begin(), batch.quads.end());
    }
    Upload(GL_ARRAY_BUFFER, _vertices, _quads);
    // The indices depend only on the number of quads, so they are rebuilt just when it outgrows
    // them, with room to spare: 100 quads make indices for 200. Quad 1 gets 4, 5, 6, 4, 6, 7.
    if (_indexedQuads < _quads.size()) {
        _indexedQuads = 2 * _quads.size();
        std::vector<std::uint32_t> indices;
        for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
            for (const std::uint32_t corner : QuadIndices) {
                indices.push_back(4 * quad + corner);
            }
        }
        Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
    }
}

} // namespace fennick::platform
