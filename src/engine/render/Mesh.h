#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/MeshPart.h"
#include "engine/render/PackedColor.h"

namespace fennick::inline engine {

/// The run of a mesh's indices that one material slot draws.
struct MeshSection {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const MeshSection&) const = default;
};

/// All that a mesh is made of. The lists beside `vertices` are as long as it is; `Mesh` fills in any left empty.
/// A triangle a, b, c faces along cross(b - a, c - a), which is clockwise to the eye.
struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<PackedColor> colors;
    std::vector<std::uint32_t> indices;
    std::vector<MeshSection> sections;

    std::span<const std::uint32_t> IndicesOf(const MeshSection& section) const {
        return std::span(indices).subspan(section.firstIndex, section.indexCount);
    }
};

/// Whether the pose turns triangles inside out.
inline bool IsMirroring(const Matrix4& pose) {
    return glm::determinant(glm::mat3(pose)) < 0;
}

/// What the pose does to normals, but for their length. It holds for a pose that flattens, too.
inline glm::mat3 NormalMatrix(const Matrix4& pose) {
    const Vector3 x = pose[0], y = pose[1], z = pose[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float scale = LargestScale(cofactors);
    return scale > 0 ? cofactors / (IsMirroring(pose) ? -scale : scale) : glm::mat3(1);
}

/// Triangles with a colour at each vertex. Data gives one as a list of parts, which are baked as it is read.
class Mesh final : public DataAsset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    /// A plain white shape that fills a unit cube; the same mesh for the rest of the run.
    static Mesh& Primitive(PartShape shape);

    const Geometry& GetGeometry() const { return _geometry; }

    /// Throws an `ArgumentError`, and changes nothing, if the lists do not fit together.
    void SetGeometry(Geometry geometry);

    const std::vector<Vector3>& Vertices() const { return _geometry.vertices; }
    const std::vector<Vector3>& Normals() const { return _geometry.normals; }
    const std::vector<PackedColor>& Colors() const { return _geometry.colors; }
    const std::vector<std::uint32_t>& Indices() const { return _geometry.indices; }

    /// Empty until `RecalculateTangents`. The w of each is 1, or -1 where the texture is mirrored.
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    const Bounds& GetBounds() const { return _bounds; }

    /// Moves the vertices, of which there must be as many as before. The bounds follow; the normals do not.
    void SetVertices(std::span<const Vector3> vertices);

    void RecalculateBounds();
    void RecalculateNormals();
    void RecalculateTangents();

    /// Grows with every change that shows.
    std::uint64_t Version() const { return _version; }

private:
    Asset<Palette> _palette;
    std::vector<MeshPart> _parts;

    Geometry _geometry;
    std::vector<Vector4> _tangents;
    Bounds _bounds;
    std::uint64_t _version = 1;
};

} // namespace fennick::inline engine
