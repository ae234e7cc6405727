/*
 * Bakes a tile on construction and then answers nearest-point and path queries on it through
 * Detour. Both kinds of query place their points with Search::Locate; FindPath then finds a chain
 * of polygons between two places and pulls it tight into corners. Search owns the tile, the Detour
 * objects that point into it, and the buffers for a path. FindPath writes to those buffers
 * although it is const, so one mesh must not plan two paths at the same time.
 */
#include "engine/navmesh/NavMesh.h"

#include "engine/core/Errors.h"
#include "engine/core/Profiler.h"
#include "engine/math/Shapes.h"
#include "engine/navmesh/NavBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

namespace fennick::inline engine {
namespace {

// Limits both the polygons and the corners of a path, and sizes the buffers for them.
constexpr int LongestPath = 1024;
constexpr int MostSearchNodes = 8192;
constexpr float Surroundings = 24;
constexpr float AnyDistance = 10'000;

struct Place {
    dtPolyRef polygon = 0;
    Vector3 point;
};

} // namespace

struct NavMesh::Search {
    std::optional<Place> Locate(const Vector3& point, float reach) const {
        // With an empty tile, mesh and query were never initialised and must not be touched. The
        // other test turns away NaN and infinite points, and those so far out that the square
        // overflows.
        if (tile.empty() || !std::isfinite(SqrLength(point))) {
            return std::nullopt;
        }
        // Right here, which settles nearly every call; straight below; around and below; anywhere.
        const float close = std::min(reach, 1.0f);
        const float around = std::min(reach, Surroundings);
        // With a reach of 8 these are: 1 unit every way; 1 to the sides, 8 down and 1 up; 8 to the
        // sides and down but still 1 up; 8 every way. Ground high above the point is therefore
        // considered only when the first three find nothing.
        const std::array<Bounds, 4> regions = {{{Vector3(-close), Vector3(close)},
                                                {{-close, -around, -close}, Vector3(close)},
                                                {Vector3(-around), {around, close, around}},
                                                {Vector3(-reach), Vector3(reach)}}};
        for (const Bounds& region : regions) {
            // Detour takes a box by its centre and half size. The second region for a reach of 8
            // spans -8 to 1 in height, so its centre is 3.5 below the point and its half height
            // 4.5.
            const Vector3 center = point + region.Center();
            const Vector3 halfSize = region.Size() * 0.5f;
            Place place;
            query.findNearestPoly(&center.x, &halfSize.x, &filter, &place.polygon, &place.point.x);
            // Detour picks polygons whose bounding box touches the region, so the point it returns
            // may still lie outside. Such a hit is dropped and the next region tried.
            if (place.polygon != 0 && region.Contains(place.point - point)) {
                return place;
            }
        }
        return std::nullopt;
    }

    // The mesh points into these bytes without copying them, so they must neither change nor move
    // while it is in use. Being declared first, they are also destroyed after it.
    std::vector<unsigned char> tile;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, LongestPath> polygons{};
    std::array<Vector3, LongestPath> corners;
};

NavMesh::NavMesh(const NavGeometry& geometry, const AgentKind& kind) : _search(std::make_unique<Search>()) {
    const Profiled profiled(Spent::Baking);
    std::vector<unsigned char>& tile = _search->tile;
    tile = BakeNavTile(geometry, kind);
    // An empty tile is no error: the mesh then simply has no ground. The flags of 0 leave the
    // bytes in the vector's ownership, so Detour does not free them.
    if (!tile.empty() && (dtStatusFailed(_search->mesh.init(tile.data(), static_cast<int>(tile.size()), 0)) ||
                          dtStatusFailed(_search->query.init(&_search->mesh, MostSearchNodes)))) {
        throw InvalidOperationError("The baked navigation mesh cannot be searched");
    }
}

// Defined here because the unique_ptr can only delete Search where that type is complete.
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::Nearest(const Vector3& point, float reach) const {
    const Profiled profiled(Spent::Navigation);
    const auto place = _search->Locate(point, reach);
    return place ? std::optional(place->point) : std::nullopt;
}

bool NavMesh::FindPath(const Vector3& from, float reach, const Vector3& to, NavPath& path) const {
    const Profiled profiled(Spent::Navigation);
    path.corners.clear();
    path.isPartial = false;
    Search& search = *_search;
    const auto start = search.Locate(from, reach);
    auto goal = start ? search.Locate(to, AnyDistance) : std::nullopt;
    if (!start || !goal) {
        return false;
    }

    int polygonCount = 0;
    search.query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &search.filter,
                          search.polygons.data(), &polygonCount, LongestPath);
    if (polygonCount == 0) {
        return false;
    }
    // The chain ends on another polygon if the goal cannot be reached, or if the search ran out of
    // nodes or the path out of room. It then leads to the point of its last polygon that is
    // closest to the goal. The goal is copied first because the call writes its result over it.
    if (const dtPolyRef last = search.polygons[polygonCount - 1]; last != goal->polygon) {
        path.isPartial = true;
        const Vector3 unreachable = goal->point;
        search.query.closestPointOnPoly(last, &unreachable.x, &goal->point.x, nullptr);
    }

    int cornerCount = 0;
    search.query.findStraightPath(&start->point.x, &goal->point.x, search.polygons.data(), polygonCount,
                                  &search.corners.front().x, nullptr, nullptr, &cornerCount, LongestPath);
    path.corners.assign(search.corners.begin(), search.corners.begin() + cornerCount);
    return cornerCount > 0;
}

} // namespace fennick::inline engine
