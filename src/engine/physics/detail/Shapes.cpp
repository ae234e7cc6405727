#include "engine/physics/detail/Shapes.h"

namespace fennick::inline engine::detail {
namespace {

using Shape = std::shared_ptr<btCollisionShape>;

constexpr float LeastSize = 1e-3f;

/// Bullet rounds the edges of a box by this much, and fattens a hull by it.
constexpr float Margin = 0.01f;

/// Triangles with the storage that Bullet only points to.
struct TriangleSoup {
    explicit TriangleSoup(const MeshShape& mesh) {
        for (const Vector3& vertex : mesh.vertices) {
            triangles.findOrAddVertex(ToBullet(vertex), false);
        }
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            triangles.addTriangleIndices(static_cast<int>(mesh.indices[i]), static_cast<int>(mesh.indices[i + 1]),
                                         static_cast<int>(mesh.indices[i + 2]));
        }
        shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    }

    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

Shape Make(const BoxShape& box) {
    auto shape = std::make_shared<btBoxShape>(ToBullet(glm::max(box.halfSize, LeastSize)));
    shape->setMargin(std::min(shape->getMargin(), Margin));
    return shape;
}

Shape Make(const SphereShape& sphere) {
    return std::make_shared<btSphereShape>(std::max(sphere.radius, LeastSize));
}

Shape Make(const CapsuleShape& capsule) {
    const float radius = std::max(capsule.radius, LeastSize);
    if (capsule.axis == CapsuleAxis::X) {
        return std::make_shared<btCapsuleShapeX>(radius, 2 * capsule.halfLength);
    }
    if (capsule.axis == CapsuleAxis::Z) {
        return std::make_shared<btCapsuleShapeZ>(radius, 2 * capsule.halfLength);
    }
    return std::make_shared<btCapsuleShape>(radius, 2 * capsule.halfLength);
}

Shape Make(const MeshShape& mesh) {
    if (mesh.indices.size() < 3) {
        return Make(SphereShape{0});
    }
    if (!mesh.isConvex) {
        const auto soup = std::make_shared<TriangleSoup>(mesh);
        return {soup, soup->shape.get()};
    }
    auto hull = std::make_shared<btConvexHullShape>(&mesh.vertices.front().x, static_cast<int>(mesh.vertices.size()),
                                                    static_cast<int>(sizeof(Vector3)));
    hull->optimizeConvexHull();
    hull->setMargin(Margin);
    hull->recalcLocalAabb();
    return hull;
}

} // namespace

Shape MakeShape(const ColliderShape& shape) {
    return std::visit([](const auto& kind) { return Make(kind); }, shape);
}

Bounds BoundsOf(const PlacedShape& placed) {
    btVector3 min;
    btVector3 max;
    placed.shape.getAabb(placed.pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

} // namespace fennick::inline engine::detail
