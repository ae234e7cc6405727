/*
 * Cuts a rectangle around the object into square cells, asks physics which are blocked or in a
 * spawn zone, and answers position queries from the result. Enabling the object starts a routine
 * that waits for two frame ends and then probes. The cell counts come from OnFirstFrame, and while
 * they are zero nothing is built. Nodes live by value in nodeArray; the lists and the queries hand
 * out pointers into it.
 */
#include "navigation/astar/AstarGridOfNodes.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "foundation/math/SysUtils.h"

#include <algorithm>

namespace fennick::navigation {

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Magenta{1, 0, 1, 1};

int RoundToInt(float value) {
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

void AstarGridOfNodes::Describe(TypeBuilder<AstarGridOfNodes>& type) {
    type.Namespace("Astar")
        .Field("spawnZoneMask", &AstarGridOfNodes::spawnZoneMask)
        .Field("obstaclesMask", &AstarGridOfNodes::obstaclesMask)
        .Field("gridWorldSize", &AstarGridOfNodes::gridWorldSize)
        .Field("fNodeRadius", &AstarGridOfNodes::fNodeRadius)
        .Field("fDistanceBetweenNodes", &AstarGridOfNodes::fDistanceBetweenNodes)
        .Operation("CreateGrid", &AstarGridOfNodes::CreateGrid);
}

void AstarGridOfNodes::OnEnable() {
    if (!isGridGenerated) {
        CreateGrid();
    }
}

void AstarGridOfNodes::OnFirstFrame() {
    // The counts are whole cells: a radius of 0.5 makes cells 1 wide, so a side of 10.3 gives 10
    // of them.
    nodeDiameter = 2 * fNodeRadius;
    gridSizeX = RoundToInt(gridWorldSize.x / nodeDiameter);
    gridSizeY = RoundToInt(gridWorldSize.y / nodeDiameter);
}

void AstarGridOfNodes::CreateGrid() {
    Log::Info("CreateGrid launched!");
    // A second build would list every node twice; the grid never changes once it is there.
    if (isGridGenerated || _build.IsRunning()) {
        return;
    }
    _build = StartRoutine(Build());
}

Routine AstarGridOfNodes::Build() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    Probe();
}

void AstarGridOfNodes::Probe() {
    // Leaves isGridGenerated false, so a later CreateGrid can try again.
    if (gridSizeX <= 0 || gridSizeY <= 0) {
        return;
    }
    const Vector3 center = GetTransform().Position();
    // The low x and z edge, from which cells are laid out. With the centre at x = 10 and a width
    // of 20 the corner is at 0; for a radius of 0.5, column 3 then has its centre at 0 + 0.5 + 1 *
    // 3 = 3.5.
    const Vector3 corner(center.x - gridWorldSize.x / 2, 0, center.z - gridWorldSize.y / 2);
    DebugDraw& draw = DebugDraw::Get();
    draw.Ray(corner, Axis::Up * 10.0f, Red, 25);

    Physics& physics = Physics::Get();
    // Sized in full before the loop, because the lists below keep the addresses of its elements;
    // growing it afterwards would leave them dangling.
    nodeArray.assign(gridSizeX, std::vector<AstarNode>(gridSizeY));
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const Vector3 position(corner.x + fNodeRadius + nodeDiameter * x, 0,
                                   corner.z + fNodeRadius + nodeDiameter * y);
            const bool isBlocked = physics.AnyInSphere(position, fNodeRadius, {obstaclesMask});
            const bool isInZone = physics.AnyInSphere(position, fNodeRadius, {spawnZoneMask});
            AstarNode& node = nodeArray[x][y] = AstarNode(!isBlocked, position, x, y);
            node.SetAngleFromCenter(
                foundation::SysUtils::CalculateAngleBetweenTransformAndPosition(GetTransform(), position));
            if (!isBlocked) {
                // A free cell goes into two lists: the available one, and either the spawn zone or
                // the no-zone one. A blocked cell is listed only if it lies in a spawn zone, so
                // spawnZoneNodes can hold nodes that cannot be walked on.
                availableNodes.push_back(&node);
                (isInZone ? spawnZoneNodes : noZonesNodes).push_back(&node);
            } else if (isInZone) {
                spawnZoneNodes.push_back(&node);
            }
            // The zone wins over the obstacle: a blocked cell inside a spawn zone shows blue, not
            // red.
            draw.Ray(position, Axis::Up, isInZone ? Blue : isBlocked ? Red : Green, 30);
        }
    }
    // Set last, since node lookups and neighbour visits return nothing until it is true, and
    // CreateGrid does nothing from then on.
    isGridGenerated = true;
}

std::vector<AstarNode*> AstarGridOfNodes::GetNeighboringNodes(const AstarNode& _neighborNode) {
    std::vector<AstarNode*> neighbors;
    ForEachNeighbor(_neighborNode, [&](AstarNode& neighbor) { neighbors.push_back(&neighbor); });
    return neighbors;
}

bool AstarGridOfNodes::TryGetAvailablePosInArea(const Vector3& center, float searchRadius, Vector3& result,
                                                int maxAttempt) {
    Random& random = Random::Get();
    for (int attempt = 0; attempt < maxAttempt; ++attempt) {
        const Vector2 offset = random.InsideUnitCircle() * searchRadius;
        // The circle's y becomes the world's z. Each failed draw overwrites `result`, and a
        // `maxAttempt` of 0 or less fails without drawing.
        if (TryGetAvailablePosition({center.x + offset.x, 0, center.z + offset.y}, result)) {
            return true;
        }
    }
    result = {};
    return false;
}

bool AstarGridOfNodes::TryGetAvailablePosition(const Vector3& worldPos, Vector3& result) {
    const AstarNode* node = GetNodeFromWorldPosition(worldPos);
    // A linear search by address, so its cost grows with the number of free nodes, and an area
    // query may repeat it on every attempt.
    if (node && std::ranges::find(availableNodes, node) != availableNodes.end()) {
        result = node->GetWorldPosition();
        return true;
    }
    result = {};
    return false;
}

AstarNode* AstarGridOfNodes::GetNodeFromWorldPosition(const Vector3& _worldPos, bool _withOptimizedSearch) {
    if (!isGridGenerated) {
        return nullptr;
    }
    const Vector3 center = GetTransform().Position();
    if (_withOptimizedSearch) {
        const float px = Clamp01((_worldPos.x - center.x + gridWorldSize.x / 2) / gridWorldSize.x);
        const float pz = Clamp01((_worldPos.z - center.z + gridWorldSize.y / 2) / gridWorldSize.y);
        const int ix = RoundToInt(px * static_cast<float>(gridSizeX));
        const int iy = RoundToInt(pz * static_cast<float>(gridSizeY));
        if (ix < 0 || ix >= gridSizeX || iy < 0 || iy >= gridSizeY) {
            Log::Info("AstarNode is outside grid!");
            return nullptr;
        }
        return &nodeArray[ix][iy];
    }
    // Height is ignored here, and points are not clamped: one farther than a cell's width from
    // every centre gets null.
    for (auto& column : nodeArray) {
        for (AstarNode& node : column) {
            const Vector2 gap(node.worldPos.x - _worldPos.x, node.worldPos.z - _worldPos.z);
            if (glm::length(gap) <= nodeDiameter) {
                return &node;
            }
        }
    }
    Log::Info("Null returned");
    return nullptr;
}

void AstarGridOfNodes::OnDebugDraw(DebugDraw& draw) {
    const Vector3 center = GetTransform().Position();
    draw.WireBox(center, {gridWorldSize.x, 1, gridWorldSize.y}, Magenta);
    // The gap between nodes only shrinks the drawn cubes; the probed cells keep their full width.
    const Vector3 cube(nodeDiameter - fDistanceBetweenNodes);
    for (const auto& column : nodeArray) {
        for (const AstarNode& node : column) {
            const bool isOnPath = std::ranges::find(finalPath, &node) != finalPath.end();
            draw.Box(node.worldPos, cube, isOnPath ? Green : node.isWall ? Color::White() : Red);
        }
    }
}

} // namespace fennick::navigation
