#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "navigation/astar/AstarNode.h"

#include <optional>
#include <vector>

namespace fennick::navigation {

/// A flat rectangle of the scene, centred on its object, cut into square cells that physics has probed once for
/// obstacles and spawn zones. It answers where a free spot is, and is what `AstarPathFinder` searches.
class AstarGridOfNodes final : public Component {
public:
    static void Describe(TypeBuilder<AstarGridOfNodes>& type);

    using NodeList = std::vector<AstarNode*>;
    /// Indexed [x][y].
    using NodeArray = std::vector<std::vector<AstarNode>>;

    /// Builds the grid at the end of the frame after next, unless it is built or being built.
    void CreateGrid();

    /// The up to eight nodes around it, walkable or not.
    std::vector<AstarNode*> GetNeighboringNodes(const AstarNode& _neighborNode);

    /// Calls `visit` with each node that `GetNeighboringNodes` lists, in its order, and makes no list.
    template <class Visit>
    void ForEachNeighbor(const AstarNode& node, Visit&& visit);

    /// A free node's centre at a random point within `searchRadius` of `center`, after at most `maxAttempt` draws.
    bool TryGetAvailablePosInArea(const Vector3& center, float searchRadius, Vector3& result, int maxAttempt = 100);

    /// The centre of the free node under the point.
    bool TryGetAvailablePosition(const Vector3& worldPos, Vector3& result);

    /// None off the grid, and before it is built. Only the direct form clamps points to the rectangle.
    AstarNode* GetNodeFromWorldPosition(const Vector3& _worldPos, bool _withOptimizedSearch = true);

    // Empty until the grid is built. Each list is in build order: column by column, rows ascending.

    NodeArray& GetNodes() { return nodeArray; }
    const NodeList& GetAvailableNodes() const { return availableNodes; }
    const NodeList& GetSpawnZoneNodes() const { return spawnZoneNodes; }
    const NodeList& GetNoZoneNodes() const { return noZonesNodes; }

    bool IsGridGenerated() const { return isGridGenerated; }
    int GridSizeX() const { return gridSizeX; }
    int GridSizeY() const { return gridSizeY; }

    /// For the drawing of the last path found. A copy, so that the list's room serves the next path too.
    void SetFinalPath(const NodeList& path) { finalPath = path; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDebugDraw(DebugDraw& draw) override;

    Routine Build();
    void Probe();

    LayerMask spawnZoneMask;
    LayerMask obstaclesMask;
    Vector2 gridWorldSize{};
    float fNodeRadius = 0.5f;
    float fDistanceBetweenNodes = 0;

    NodeArray nodeArray;
    NodeList spawnZoneNodes;
    NodeList availableNodes;
    NodeList noZonesNodes;
    NodeList finalPath;
    float nodeDiameter = 0;
    int gridSizeX = 0;
    int gridSizeY = 0;
    bool isGridGenerated = false;
    /// Deactivating the object ends it, and the next enabling builds afresh.
    RoutineHandle _build;
};

template <class Visit>
void AstarGridOfNodes::ForEachNeighbor(const AstarNode& node, Visit&& visit) {
    if (!isGridGenerated) {
        return;
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = node.gridPosX + dx;
            const int y = node.gridPosY + dy;
            if ((dx != 0 || dy != 0) && x >= 0 && x < gridSizeX && y >= 0 && y < gridSizeY) {
                visit(nodeArray[x][y]);
            }
        }
    }
}

} // namespace fennick::navigation
