/*
 * Passes each query to the surfaces of the wanted kind, latest first, and takes the first mesh
 * that has an answer. Since that goes through NavSurface::GetMesh, a query may set off a bake.
 * Agents are kept in a list of their own, and Advance moves them all on.
 */
#include "engine/navmesh/Navigation.h"

#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavSurface.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

template <class Query>
bool Navigation::AnyMesh(const Asset<AgentKind>& kind, Query query) const {
    // Not `IsLive`: an agent may plan as it is enabled, before the surface has been.
    return std::ranges::any_of(_surfaces, [&](const Handle<NavSurface>& surface) {
        // The handle is tested first, as its surface may be gone. GetMesh comes last, so that no
        // surface bakes for a query that it would not serve.
        return surface && surface->Kind() == kind && surface->IsEnabled() && surface->Owner().IsActiveInHierarchy() &&
               !surface->IsDoomed() && query(surface->GetMesh());
    });
}

std::optional<Vector3> Navigation::Nearest(const Vector3& point, const Asset<AgentKind>& kind, float reach) const {
    std::optional<Vector3> nearest;
    AnyMesh(kind, [&](const NavMesh& mesh) { return (nearest = mesh.Nearest(point, reach)).has_value(); });
    return nearest;
}

bool Navigation::FindPath(const Vector3& from, const Vector3& to, NavPath& path, const Asset<AgentKind>& kind) const {
    // Cleared here as well as in the mesh: if no surface matches, no mesh is asked, and the old
    // corners would remain.
    path.corners.clear();
    path.isPartial = false;
    return AnyMesh(kind, [&](const NavMesh& mesh) { return mesh.FindPath(from, Reach, to, path); });
}

void Navigation::Add(NavSurface& surface) {
    // Handles to vanished surfaces are dropped only when another is added; until then AnyMesh
    // passes over them.
    std::erase(_surfaces, nullptr);
    _surfaces.emplace(_surfaces.begin(), surface);
}

void Navigation::Add(NavAgent& agent) {
    _agents.Add(agent);
}

void Navigation::Advance() {
    _agents.ForEach(&NavAgent::Advance);
}

} // namespace fennick::inline engine
