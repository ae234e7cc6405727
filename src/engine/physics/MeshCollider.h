#pragma once

#include "engine/physics/Collider.h"

namespace fennick::inline engine {

class Mesh;

/// The triangles of a mesh, or the hull around them. It does not follow later changes to the mesh's vertices.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(const Asset<Mesh>& mesh);

    ColliderShape Shape() const override;

private:
    Asset<Mesh> _mesh;
    bool _isConvex = false;
};

} // namespace fennick::inline engine
