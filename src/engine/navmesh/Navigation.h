#pragma once

#include "engine/core/Service.h"
#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/NavPath.h"
#include "engine/scene/LiveList.h"

#include <optional>

namespace fennick::inline engine {

class NavAgent;
class NavSurface;

/// Answers path queries on the enabled surfaces, and moves the agents. Where surfaces of one kind overlap, the
/// latest counts; no path leads from one to another.
class Navigation : public Service<Navigation> {
public:
    /// How far off a mesh an agent, or the start of a path, may be and still be put on it.
    static constexpr float Reach = 8;

    std::optional<Vector3> Nearest(const Vector3& point, const Asset<AgentKind>& kind = {}, float reach = Reach) const;

    /// Returns whether the path has corners. For a goal off the mesh or out of reach, it leads as near as it can.
    bool FindPath(const Vector3& from, const Vector3& to, NavPath& path, const Asset<AgentKind>& kind = {}) const;

private:
    friend class Engine;
    friend class NavAgent;
    friend class NavSurface;

    void Add(NavSurface& surface);
    void Add(NavAgent& agent);
    void Advance();

    /// Whether `query` holds for the mesh of some surface of that kind.
    template <class Query>
    bool AnyMesh(const Asset<AgentKind>& kind, Query query) const;

    /// The latest first.
    std::vector<Handle<NavSurface>> _surfaces;
    LiveList<NavAgent> _agents;
};

} // namespace fennick::inline engine
