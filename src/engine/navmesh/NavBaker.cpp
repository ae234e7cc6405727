/*
 * Turns world-space triangles and solids into the bytes of one Detour tile. BakeNavTile sizes a
 * grid with Configure, has FindFloor reduce the geometry to the cells an agent can occupy, then
 * lets Recast trace those cells into regions, contours, polygons and heights, which MakeTile
 * packs. Each step reads what the one before it filled in, so their order is fixed. A step that
 * fails throws through Check, and the Recast objects are freed on the way out because Own holds
 * them. Nothing is kept from one bake to the next.
 */
#include "engine/navmesh/NavBaker.h"

#include "engine/core/Errors.h"
#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/NavGeometry.h"

#include <fmt/core.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

namespace fennick::inline engine {
namespace {

// Vertical resolution of the grid. Agent heights and steps are turned into whole counts of it, and
// MakeTile shifts the detail heights by one of it.
constexpr float CellHeight = 0.1f;
constexpr float MostCellsASide = 2048;
constexpr float TallestLevel = 800;

// Wraps a pointer from a Recast or Detour allocator with its matching free function. The deleter
// is a lambda without captures, so the function is part of the type and takes no room in the
// pointer.
template <auto Free, class T>
auto Own(T* made) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(made);
}

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) {
        throw InvalidOperationError(fmt::format("The navigation mesh could not be baked: {} failed", step));
    }
}

rcConfig Configure(const Bounds& bounds, const AgentKind& kind) {
    const Vector3 size = bounds.Size();
    // The test is written as a negated "fits", so that bounds with a NaN in them are refused too.
    // With cells of 0.25 the widest side may be 2048 * 0.25 = 512 units.
    if (!(std::max(size.x, size.z) <= MostCellsASide * kind.cellSize && size.y <= TallestLevel)) {
        throw InvalidOperationError(fmt::format("A navigation mesh may be at most {} cells wide and {} units high",
                                                MostCellsASide, TallestLevel));
    }
    rcConfig config{.cs = kind.cellSize, .ch = CellHeight};
    rcVcopy(config.bmin, &bounds.min.x);
    rcVcopy(config.bmax, &bounds.max.x);
    // Heights are rounded up to a cell. With cells that end just above the round numbers, a floor at 0 stays there.
    config.bmin[1] = (std::floor(bounds.min.y / CellHeight) - 1) * CellHeight + 0.001f;
    config.bmax[1] += kind.height;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.walkableSlopeAngle = kind.maxSlope;
    // Height and radius round up, so that rounding never grants passage where the agent does not
    // fit; the step goes to the nearest cell. A height of 1.75 becomes 18 cells, a step of 0.34
    // becomes 3, and a radius of 0.3 with cells of 0.25 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(kind.height / CellHeight));
    config.walkableClimb = static_cast<int>(std::lround(kind.stepHeight / CellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(kind.radius / kind.cellSize));
    return config;
}

/// Fills `floor` with the cells that an agent's centre can be in.
void FindFloor(rcContext& context, const rcConfig& config, const NavGeometry& geometry, rcCompactHeightfield& floor) {
    const auto field = Own<rcFreeHeightField>(rcAllocHeightfield());
    Check(rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                              config.ch),
          "making the grid");

    // Taking the front needs at least one vertex; BakeNavTile has already returned if there are no
    // triangles. Recast reads the vectors as one run of floats, three to a vertex.
    const float* vertices = &geometry.vertices.front().x;
    const auto vertexCount = static_cast<int>(geometry.vertices.size());
    const auto triangleCount = static_cast<int>(geometry.indices.size() / 3);
    // Starts as zeros, which is Recast's null area. Triangles that are too steep or face down keep
    // it: they are rasterised as obstacles but not as ground.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, geometry.indices.data(),
                            triangleCount, areas.data());
    Check(rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices.data(), areas.data(), triangleCount,
                               *field, config.walkableClimb),
          "rasterising");
    // This filter makes low obstacles walkable if they can be stepped onto from walkable ground.
    // It has to come first, or it could bring back spans that the ledge filter has just refused.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
    Check(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, floor),
          "compacting");

    // Floor too close below a solid is cut as well, since an agent there would hit its head. With
    // 18 cells of height the headroom is 1.7, so a solid from 2 to 3 clears floor between about
    // 0.3 and 2.85. Stopping short of the top keeps the surface on it walkable.
    const float headroom = static_cast<float>(config.walkableHeight - 1) * CellHeight;
    for (const NavGeometry::Solid& solid : geometry.solids) {
        rcMarkConvexPolyArea(&context, &solid.outline.front().x, static_cast<int>(solid.outline.size()),
                             solid.bottom - headroom, solid.top - 1.5f * CellHeight, RC_NULL_AREA, floor);
    }
    // Erosion comes after the solids are cut out, because it works inwards from whatever is
    // unwalkable by now. Done earlier, it would let an agent's centre come right up to a pillar.
    Check(rcErodeWalkableArea(&context, config.walkableRadius, floor), "eroding");
}

std::vector<unsigned char> MakeTile(rcPolyMesh& polygons, rcPolyMeshDetail& detail, const AgentKind& kind) {
    // Detour's default filter passes only polygons with some flag set, so without this no query
    // would find any of them.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Recast lifts the detail a cell above the floor.
    for (int vertex = 0; vertex < detail.nverts; ++vertex) {
        detail.verts[vertex * 3 + 1] -= CellHeight;
    }

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .walkableHeight = kind.height,
                               .walkableRadius = kind.radius,
                               .walkableClimb = kind.stepHeight,
                               .cs = polygons.cs,
                               .ch = polygons.ch,
                               .buildBvTree = true};
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &bytes, &size), "making the tile");
    // The bytes come from Detour's allocator and must go back to it. The returned vector is filled
    // with a copy before this owner frees them.
    const auto owned = Own<dtFree>(bytes);
    return {bytes, bytes + size};
}

} // namespace

std::vector<unsigned char> BakeNavTile(const NavGeometry& geometry, const AgentKind& kind) {
    if (geometry.indices.empty()) {
        return {};
    }
    rcContext context(false);
    const rcConfig config = Configure(geometry.bounds, kind);
    const auto floor = Own<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    FindFloor(context, config, geometry, *floor);

    // Both sizes count cells of area. Isolated regions below the first are dropped, and regions
    // below the second are merged into a neighbour where possible. With cells of 0.25, 8 cells
    // cover half a square unit.
    constexpr int SmallestIsland = 8;
    constexpr int SmallestRegion = 400;
    constexpr float EdgeError = 1.1f;
    const auto contours = Own<rcFreeContourSet>(rcAllocContourSet());
    const auto polygons = Own<rcFreePolyMesh>(rcAllocPolyMesh());
    const auto detail = Own<rcFreePolyMeshDetail>(rcAllocPolyMeshDetail());
    // Regions grow along the distance field, so it has to be built first; `&&` keeps that order
    // and skips the second step if the first fails. The border is 0 because the whole level is a
    // single tile.
    Check(rcBuildDistanceField(&context, *floor) && rcBuildRegions(&context, *floor, 0, SmallestIsland, SmallestRegion),
          "finding regions");
    Check(rcBuildContours(&context, *floor, EdgeError, 0, *contours), "tracing");
    // Geometry without any walkable floor is a valid result, not a failure. Detour would refuse to
    // make a tile without vertices, so this returns before that.
    if (contours->nconts == 0) {
        return {};
    }
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
    // Heights are sampled every 8 cells, which is 2 units for cells of 0.25, and the detail may
    // stray from the floor by about one CellHeight.
    Check(rcBuildPolyMeshDetail(&context, *polygons, *floor, 8 * config.cs, CellHeight, *detail), "adding heights");
    return MakeTile(*polygons, *detail, kind);
}

} // namespace fennick::inline engine
