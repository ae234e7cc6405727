#include "navigation/astar/AstarPathFinder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <unordered_set>

namespace fennick::navigation {

void AstarPathFinder::Describe(TypeBuilder<AstarPathFinder>& type) {
    type.Namespace("Astar").Requires<AstarGridOfNodes>();
}

void AstarPathFinder::OnCreate() {
    gridOfNodes = Owner().Find<AstarGridOfNodes>();
}

std::vector<AstarNode*> AstarPathFinder::FindPath(const Vector3& _startPos, const Vector3& _targetPos) {
    AstarNode* start = gridOfNodes->GetNodeFromWorldPosition(_startPos);
    AstarNode* target = gridOfNodes->GetNodeFromWorldPosition(_targetPos);
    if (!start || !target) {
        Log::Info("Start or target AstarNode = null");
        return {};
    }

    // The start keeps the costs of the last search through it. That shifts every cost of this one alike, and
    // leaves the path as it is.
    std::vector<AstarNode*> open{start};
    std::unordered_set<const AstarNode*> isOpen{start};
    std::unordered_set<const AstarNode*> closed;
    int iterations = 0;
    while (!open.empty()) {
        if (++iterations >= IterationLimit) {
            Log::Error("pathfined too long loop!");
            return {};
        }

        // The lowest total, then the nearest to the target, then the first listed: ties decide which of equally
        // short paths comes out.
        auto best = open.begin();
        for (auto node = open.begin() + 1; node != open.end(); ++node) {
            const int cost = (*node)->FCost();
            const int bestCost = (*best)->FCost();
            if (cost < bestCost || (cost == bestCost && (*node)->ihCost < (*best)->ihCost)) {
                best = node;
            }
        }
        AstarNode& current = **best;
        open.erase(best);
        isOpen.erase(&current);
        closed.insert(&current);
        if (&current == target) {
            return GetFinalPath(*start, *target);
        }

        for (AstarNode* neighbor : gridOfNodes->GetNeighboringNodes(current)) {
            if (!neighbor->isWall || closed.contains(neighbor)) {
                continue;
            }
            const int cost = current.igCost + GetManhattenDistance(current, *neighbor);
            const bool wasOpen = isOpen.contains(neighbor);
            if (cost < neighbor->igCost || !wasOpen) {
                neighbor->igCost = cost;
                neighbor->ihCost = GetManhattenDistance(*neighbor, *target);
                neighbor->parentNode = &current;
                if (!wasOpen) {
                    open.push_back(neighbor);
                    isOpen.insert(neighbor);
                }
            }
        }
    }
    return {};
}

std::vector<AstarNode*> AstarPathFinder::GetFinalPath(AstarNode& a_StartingNode, AstarNode& a_EndNode) {
    std::vector<AstarNode*> path;
    for (AstarNode* node = &a_EndNode; node != &a_StartingNode; node = node->parentNode) {
        path.push_back(node);
    }
    std::ranges::reverse(path);
    gridOfNodes->SetFinalPath(path);
    return path;
}

int AstarPathFinder::GetManhattenDistance(const AstarNode& _nodeA, const AstarNode& _nodeB) {
    return std::abs(_nodeA.gridPosX - _nodeB.gridPosX) + std::abs(_nodeA.gridPosY - _nodeB.gridPosY);
}

} // namespace fennick::navigation
