#pragma once

#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fennick::inline engine {

/// Bakes a navigation mesh for one kind of agent from the colliders on and below its object: the solid ones on its
/// layers that belong to no agent and no dynamic body. That happens on its first frame, or sooner if a path is asked
/// for; the mesh does not follow what moves or falls afterwards.
class NavSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavSurface>& type);

    const Asset<AgentKind>& Kind() const { return _kind; }
    const NavMesh& GetMesh();

    /// Bakes again, from how things stand now.
    void Bake();

private:
    void OnCreate() override;
    void OnFirstFrame() override { GetMesh(); }

    Asset<AgentKind> _kind;
    LayerMask _layers = LayerMask::Everything();
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace fennick::inline engine
