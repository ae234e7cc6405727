/*
 * Collects colliders as input for a bake, in world space. NavGeometry::Add picks a form by shape:
 * boxes and capsules that are not upright become box triangles, meshes give their own triangles,
 * and spheres and upright capsules give only an upright outline. Triangles become surfaces to walk
 * on or bump into, while solids are volumes to cut out; a box with an upright axis is both. Calls
 * add up, and bounds grow with the vertices alone, so a pillar does not widen them.
 */
#include "engine/navmesh/NavGeometry.h"

#include "engine/physics/Collider.h"

#include <span>

namespace fennick::inline engine {
namespace {

template <class Index>
void AddTriangles(NavGeometry& geometry, const Pose& pose, std::span<const Vector3> vertices,
                  std::span<const Index> indices) {
    // Indices count from the shape's own first vertex, so they are shifted by what is already
    // stored. After one box of 8 vertices, index 2 of the next shape becomes 10.
    const auto first = static_cast<int>(geometry.vertices.size());
    for (const Vector3& vertex : vertices) {
        geometry.bounds.Include(geometry.vertices.emplace_back(pose.position + pose.rotation * vertex));
    }
    for (const Index index : indices) {
        geometry.indices.push_back(first + static_cast<int>(index));
    }
}

void AddBox(NavGeometry& geometry, const Pose& pose, const Vector3& halfSize) {
    // Bits 0, 1 and 2 of a corner's number say which end of X, Y and Z it is at.
    static constexpr std::array Faces = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                         4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 6 has bits 1 and 2 set, so it lies at -X, +Y, +Z. The faces are wound so that
        // their normals point outwards; the baker needs that to tell a top from an underside.
        corners[corner] = halfSize * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    }
    AddTriangles<int>(geometry, pose, corners, Faces);

    // A tilted box may be a ramp, whose surface must not be cut away.
    for (int up = 0; up < 3; ++up) {
        // Column `up` is where that local axis points in the world. Any of the three may be the
        // vertical one, either way up, within about 0.8 degrees.
        if (std::abs(glm::mat3_cast(pose.rotation)[up].y) > 0.9999f) {
            const auto placed = std::span(geometry.vertices).last(8);
            // Steps along the two level axes. For `up` = 1, `a` is 4 and `b` is 1, so the outline
            // runs through corners 0, 4, 5 and 1: around the face, not across it.
            const int a = 1 << (up + 1) % 3;
            const int b = 1 << (up + 2) % 3;
            geometry.solids.push_back({{placed[0], placed[a], placed[a | b], placed[b]},
                                       pose.position.y - halfSize[up],
                                       pose.position.y + halfSize[up]});
        }
    }
}

/// Round things are only ever in the way: nobody walks on them.
void AddPillar(NavGeometry& geometry, const Vector3& center, float radius, float halfHeight) {
    constexpr int Sides = 12;
    NavGeometry::Solid pillar{{}, center.y - halfHeight, center.y + halfHeight};
    // One corner every 30 degrees, on the circle itself, so the middles of the sides lie at about
    // 0.97 of the radius.
    for (int side = 0; side < Sides; ++side) {
        pillar.outline.push_back(center + AngleAxis(360.0f * side / Sides, Axis::Up) * Axis::Forward * radius);
    }
    geometry.solids.push_back(std::move(pillar));
}

} // namespace

void NavGeometry::Add(const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    const Pose pose = collider.ShapePose();
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        AddBox(*this, pose, box->halfSize);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        AddPillar(*this, pose.position, sphere->radius, sphere->radius);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        Vector3 reach;
        reach[static_cast<int>(capsule->axis)] = capsule->halfLength;
        // Passes up to about 8 degrees off upright, and the pillar then ignores the lean. A
        // capsule without length passes too and is treated like a sphere.
        if (std::abs((pose.rotation * reach).y) >= 0.99f * capsule->halfLength) {
            AddPillar(*this, pose.position, capsule->radius, capsule->halfLength + capsule->radius);
        } else {
            AddBox(*this, pose, reach + capsule->radius);
        }
    } else {
        const auto& mesh = std::get<MeshShape>(shape);
        AddTriangles<std::uint32_t>(*this, pose, mesh.vertices, mesh.indices);
    }
}

} // namespace fennick::inline engine
