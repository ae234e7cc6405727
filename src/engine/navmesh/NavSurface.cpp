/*
 * Bakes a navigation mesh from the colliders below its owner and keeps it. OnCreate registers the
 * surface with Navigation, whose queries come back through GetMesh; the first call there bakes,
 * and later ones return the stored mesh until Bake replaces it.
 */
#include "engine/navmesh/NavSurface.h"

#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavGeometry.h"
#include "engine/navmesh/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

// Accepts a collider with no body or a kinematic one. The search through the parents leaves out an
// agent's own colliders, which would otherwise cut a hole where it stands.
bool IsScenery(const Collider& collider) {
    const Handle<RigidBody> body = collider.Body();
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.IsDoomed() && (!body || body->IsKinematic()) &&
           !collider.Owner().FindInParents<NavAgent>();
}

} // namespace

void NavSurface::Describe(TypeBuilder<NavSurface>& type) {
    type.Field("kind", &NavSurface::_kind).Field("layers", &NavSurface::_layers).Operation("Bake", &NavSurface::Bake);
}

const NavMesh& NavSurface::GetMesh() {
    if (!_mesh) {
        // If the bake throws, this empty mesh keeps every later query from trying again.
        _mesh = std::make_unique<NavMesh>(NavGeometry(), AgentKind());
        Bake();
    }
    return *_mesh;
}

void NavSurface::Bake() {
    NavGeometry geometry;
    for (const Handle<Collider>& collider : Owner().FindAllInChildren<Collider>()) {
        if (_layers.Contains(collider->Owner().Layer()) && IsScenery(*collider)) {
            geometry.Add(*collider);
        }
    }
    const AgentKind defaults;
    // The new mesh is complete before it replaces the old one, so a bake that throws leaves the
    // old one in place. After a successful one, references from GetMesh are no longer valid.
    _mesh = std::make_unique<NavMesh>(geometry, _kind ? *_kind : defaults);
}

void NavSurface::OnCreate() {
    Navigation::Get().Add(*this);
}

} // namespace fennick::inline engine
