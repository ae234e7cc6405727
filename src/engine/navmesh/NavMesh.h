#pragma once

#include "engine/navmesh/NavPath.h"

#include <memory>
#include <optional>

namespace fennick::inline engine {

class AgentKind;
struct NavGeometry;

/// The ground that one kind of agent can stand on, and the ways across it.
class NavMesh {
public:
    NavMesh(const NavGeometry& geometry, const AgentKind& kind);
    ~NavMesh();

    /// The nearest point of the mesh no further than about `reach`. Ground at or below the point comes before any
    /// nearer above it, so the inside of a house gives the street and not the roof.
    std::optional<Vector3> Nearest(const Vector3& point, float reach) const;

    /// Plans from the point of the mesh nearest to `from`, within `reach`, to the one nearest to `to`, however far
    /// off that is. Returns whether the path has corners.
    bool FindPath(const Vector3& from, float reach, const Vector3& to, NavPath& path) const;

private:
    struct Search;

    std::unique_ptr<Search> _search;
};

} // namespace fennick::inline engine
