/*
 * Shows either a shared mesh or a private copy of it, which takes precedence while it exists.
 * Bounds and drawing go through `GetMesh`, so both follow that choice.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Transform.h"

namespace fennick::inline engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh);
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
    // Passing the private mesh back must change nothing: `_mesh` would refer to it just as the
    // reset destroys it.
    if (!mesh || mesh != GetMesh()) {
        _mesh = mesh;
        _ownMesh.reset();
    }
}

Mesh& MeshRenderer::OwnMesh() {
    if (!_ownMesh) {
        _ownMesh = std::make_unique<Mesh>();
        if (_mesh) {
            _ownMesh->SetGeometry(_mesh->GetGeometry());
        }
    }
    return *_ownMesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh().Get();
    return mesh ? mesh->GetBounds().Transformed(GetTransform().LocalToWorld()) : Bounds();
}

void MeshRenderer::Draw(DrawListBuilder& builder) const {
    const Mesh& mesh = *GetMesh();
    // Sections are stored in slot order, so counting them gives the material slot.
    int slot = 0;
    for (const MeshSection& section : mesh.GetGeometry().sections) {
        builder.AddMesh(mesh, section, MaterialToDraw(slot++), GetTransform().LocalToWorld(), Tint());
    }
}

} // namespace fennick::inline engine
