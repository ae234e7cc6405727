#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace fennick::inline engine {

/// Holds its object's mesh and shows it, each section with the material of its slot.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh that is shown.
    Asset<Mesh> GetMesh() const { return _ownMesh ? Asset<Mesh>(_ownMesh.get()) : _mesh; }
    void SetMesh(Asset<Mesh> mesh);

    /// The mesh as a copy that this renderer alone shows, to be bent at will, until `SetMesh`. A copy of the
    /// renderer starts from the shared one again.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;

private:
    void Draw(DrawListBuilder& builder) const override;

    Asset<Mesh> _mesh;
    std::unique_ptr<Mesh> _ownMesh;
};

} // namespace fennick::inline engine
