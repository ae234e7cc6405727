/*
 * Builds a collision shape from the vertices and indices of a mesh, with the transform's scale
 * baked in.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::_mesh).Field("convex", &MeshCollider::_isConvex);
}

void MeshCollider::SetMesh(const Asset<Mesh>& mesh) {
    _mesh = mesh;
    Invalidate();
}

ColliderShape MeshCollider::Shape() const {
    if (!_mesh) {
        return MeshShape();
    }
    MeshShape shape{_mesh->Vertices(), _mesh->Indices(), _isConvex};
    const Vector3 scale = GetTransform().Scale();
    for (Vector3& vertex : shape.vertices) {
        vertex *= scale;
    }
    // A scale of (-1, 1, 1) mirrors; (-1, -1, 1) is just a half turn. Reversing a b c, d e f gives
    // f e d, c b a, which flips the winding of each triangle.
    if (scale.x * scale.y * scale.z < 0) {
        // Mirrored, each triangle would face inwards.
        std::ranges::reverse(shape.indices);
    }
    return shape;
}

} // namespace fennick::inline engine
