/*
 * Keeps a mesh's geometry consistent and derives the rest from it. Lists from a caller enter
 * through `SetGeometry`, which checks them, fills the empty ones and refreshes the bounds; meshes
 * read from data and the built-in primitives are baked first and take the same path. `SetVertices`
 * moves points only, so normals and tangents stay as they were until they are recalculated.
 * Tangents are built from the normals and uvs, so they come last.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Static.h"
#include "engine/data/Assets.h"
#include "engine/render/MeshBaker.h"

namespace fennick::inline engine {
namespace {

Static<std::map<PartShape, Handle<Mesh>>> primitives;

void Check(const Geometry& geometry) {
    const std::size_t count = geometry.vertices.size();
    for (const std::size_t size : {geometry.normals.size(), geometry.uvs.size(), geometry.colors.size()}) {
        if (size != 0 && size != count) {
            throw ArgumentError("A mesh needs one normal, uv and colour for each vertex, or none");
        }
    }
    if (geometry.indices.size() % 3 != 0 || std::ranges::any_of(geometry.indices, [&](auto i) { return i >= count; })) {
        throw ArgumentError("A mesh's indices must name its vertices, three to a triangle");
    }
    for (const MeshSection& section : geometry.sections) {
        // The sum is made in `std::size_t`, because two 32-bit values near their limit could wrap
        // round and seem to fit.
        if (std::size_t{section.firstIndex} + section.indexCount > geometry.indices.size()) {
            throw ArgumentError("A mesh's sections must lie within its indices");
        }
    }
}

/// Unlike `Normalized`, this keeps the direction of the smallest triangle's normal.
Vector3 DirectionOr(const Vector3& vector, const Vector3& fallback) {
    const float length = glm::length(vector);
    return length > 1e-15f ? vector / length : fallback;
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    // Baking waits until both fields are read, since the parts may name colours of the palette.
    type.Field("palette", &Mesh::_palette).Field("parts", &Mesh::_parts).AfterRead([](Mesh& mesh) {
        mesh.SetGeometry(BakeParts(mesh._parts, mesh._palette.Get()));
    });
}

Mesh& Mesh::Primitive(PartShape shape) {
    Handle<Mesh>& mesh = (*primitives)[shape];
    if (!mesh) {
        mesh = Assets::Get().Create<Mesh>("Primitive");
        mesh->SetGeometry(BakeParts(std::array{MeshPart{.shape = shape}}));
    }
    return *mesh;
}

void Mesh::SetGeometry(Geometry geometry) {
    // Checking comes before the move, so a throw leaves the old geometry in place.
    Check(geometry);
    _geometry = std::move(geometry);
    // Full lists keep their length here; empty ones grow to zero uvs and white colours.
    _geometry.uvs.resize(_geometry.vertices.size());
    _geometry.colors.resize(_geometry.vertices.size());
    if (_geometry.sections.empty()) {
        _geometry.sections.push_back({0, static_cast<std::uint32_t>(_geometry.indices.size())});
    }
    if (_geometry.normals.empty()) {
        RecalculateNormals();
    }
    // The old tangents may not match the new vertices in number or direction.
    _tangents.clear();
    RecalculateBounds();
    ++_version;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (vertices.size() != _geometry.vertices.size()) {
        throw ArgumentError(fmt::format("{} has {} vertices, not {}", Label(), Vertices().size(), vertices.size()));
    }
    std::ranges::copy(vertices, _geometry.vertices.begin());
    RecalculateBounds();
    ++_version;
}

void Mesh::RecalculateBounds() {
    _bounds = {};
    for (const Vector3& vertex : _geometry.vertices) {
        _bounds.Include(vertex);
    }
}

void Mesh::RecalculateNormals() {
    // These names bind by position, so they must follow the order of `Geometry`'s members.
    auto& [vertices, normals, uvs, colors, indices, sections] = _geometry;
    normals.assign(vertices.size(), {});
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto [a, b, c] = std::tie(indices[i], indices[i + 1], indices[i + 2]);
        // Its length is twice the triangle's area, so large triangles sway a shared vertex more:
        // legs of 2 and 2 weigh 4, legs of 1 and 1 weigh 1.
        const Vector3 areaNormal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const std::uint32_t corner : {a, b, c}) {
            normals[corner] += areaNormal;
        }
    }
    for (Vector3& normal : normals) {
        // A vertex that no triangle uses has a zero sum and gets `Axis::Up`.
        normal = DirectionOr(normal, Axis::Up);
    }
    ++_version;
}

void Mesh::RecalculateTangents() {
    const auto& [vertices, normals, uvs, colors, indices, sections] = _geometry;
    _tangents.assign(vertices.size(), {});
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto [a, b, c] = std::tie(indices[i], indices[i + 1], indices[i + 2]);
        const Vector2 toB = uvs[b] - uvs[a];
        const Vector2 toC = uvs[c] - uvs[a];
        // The sign of the triangle's area in uv space: -1 or 1 by its winding there, and 0 if its
        // uvs lie on a line, in which case it adds nothing to the sums.
        const float side = glm::sign(toB.x * toC.y - toC.x * toB.y);
        const Vector3 alongU = ((vertices[b] - vertices[a]) * toC.y - (vertices[c] - vertices[a]) * toB.y) * side;
        for (const std::uint32_t corner : {a, b, c}) {
            _tangents[corner] += Vector4(alongU, -side);
        }
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 sum = _tangents[i];
        const Vector3 anyTangent = LookRotation(normals[i]) * Axis::Right;
        // Taking away the part along the normal keeps the tangent in the surface. The w holds a
        // sum of votes, of which only the sign counts; a tie gives 1.
        _tangents[i] = {DirectionOr(sum - Project(sum, normals[i]), anyTangent), _tangents[i].w < 0 ? -1 : 1};
    }
}

} // namespace fennick::inline engine
