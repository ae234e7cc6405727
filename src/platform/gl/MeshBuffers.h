#pragma once

#include "engine/render/DrawList.h"
#include "platform/gl/GlObjects.h"

#include <map>

namespace fennick::platform {

/// The GL copies of the meshes, and of the frame's own vertices and instances.
class MeshBuffers {
public:
    /// Takes the list's vertices and instances, and frees the copies of meshes that are gone.
    void BeginFrame(const DrawList& list);

    /// With the program in use.
    void Draw(const DrawBatch& batch);

private:
    struct Entry {
        Entry();
        void Fill(std::span<const DrawVertex> newVertices, std::span<const std::uint32_t> newIndices, GLenum usage);

        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer indices;
        std::uint64_t version = 0;
    };

    const Entry& CopyOf(const Mesh& mesh);

    std::map<ObjectId, Entry> _meshes;
    Entry _frame;
    GlBuffer _instances;
    std::vector<DrawVertex> _interleaved;
};

} // namespace fennick::platform
