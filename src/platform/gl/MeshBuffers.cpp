/*
 * Keeps vertex arrays filled from the engine's meshes and from a frame's loose vertices, and
 * issues the instanced draw calls that read them. BeginFrame has to run before the frame's draws:
 * it loads the loose geometry and the instances of all batches, which Draw then reaches by offset.
 * A mesh is interleaved and uploaded only when a batch draws it and its version differs from that
 * of its copy.
 */
#include "platform/gl/MeshBuffers.h"

namespace fennick::platform {
namespace {

/// An instance is four vectors, which follow the vertex's inputs: three rows and a colour.
constexpr GLuint FirstInstanceInput = 4;
constexpr GLuint InstanceInputs = 4;
static_assert(sizeof(DrawInstance) == InstanceInputs * sizeof(Vector4));

} // namespace

MeshBuffers::Entry::Entry() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
    // A divisor of 1 moves these inputs on once an instance instead of once a vertex. Their
    // pointers are left to Draw, since they change with the batch.
    for (GLuint i = 0; i < InstanceInputs; ++i) {
        glVertexAttribDivisor(FirstInstanceInput + i, 1);
    }
}

void MeshBuffers::Entry::Fill(std::span<const DrawVertex> newVertices, std::span<const std::uint32_t> newIndices,
                              GLenum usage) {
    // The vertex array records which index buffer is bound, so it must be bound before the indices
    // are uploaded, or another array would end up with them.
    glBindVertexArray(array);
    Upload(GL_ARRAY_BUFFER, vertices, newVertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, newIndices, usage);
}

void MeshBuffers::BeginFrame(const DrawList& list) {
    std::erase_if(_meshes, [](const auto& entry) { return !Object::Resolve(entry.first); });
    _frame.Fill(list.vertices, list.indices, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _instances, list.instances);
}

void MeshBuffers::Draw(const DrawBatch& batch) {
    glBindVertexArray(batch.mesh ? CopyOf(*batch.mesh).array : _frame.array);
    // ES 3.0 always counts instances from 0, so the inputs are pointed at the batch's first.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < InstanceInputs; ++i) {
        // With vectors of 16 bytes, a batch whose first instance is 10 has its input 6 (i = 2) at
        // 10 * 64 + 2 * 16 = 672 bytes.
        SetAttribute(FirstInstanceInput + i, 4, GL_FLOAT, sizeof(DrawInstance),
                     batch.firstInstance * sizeof(DrawInstance) + i * sizeof(Vector4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.section.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(batch.section.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
}

const MeshBuffers::Entry& MeshBuffers::CopyOf(const Mesh& mesh) {
    Entry& entry = _meshes[mesh.Id()];
    if (entry.version != mesh.Version()) {
        const Geometry& geometry = mesh.GetGeometry();
        _interleaved.clear();
        // The normals, uvs and colours must be at least as many as the vertices, whose count alone
        // bounds the loop.
        for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
            _interleaved.push_back({geometry.vertices[i], geometry.normals[i], geometry.uvs[i], geometry.colors[i]});
        }
        // A new entry has version 0, so a first upload is hinted as static. An entry that is
        // filled again belongs to a mesh that changes, and gets the dynamic hint.
        entry.Fill(_interleaved, geometry.indices, entry.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        entry.version = mesh.Version();
    }
    return entry;
}

} // namespace fennick::platform
