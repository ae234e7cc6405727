#include "navigation/astar/AstarPathFinder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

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
    ClearMarks();
    _open.assign(1, start);
    MarkOf(*start) = {.search = _search};
    int iterations = 0;
    while (!_open.empty()) {
        if (++iterations >= IterationLimit) {
            Log::Error("pathfined too long loop!");
            return {};
        }

        // The lowest total, then the nearest to the target, then the first listed: ties decide which of equally
        // short paths comes out.
        auto best = _open.begin();
        for (auto node = _open.begin() + 1; node != _open.end(); ++node) {
            const int cost = (*node)->FCost();
            const int bestCost = (*best)->FCost();
            if (cost < bestCost || (cost == bestCost && (*node)->ihCost < (*best)->ihCost)) {
                best = node;
            }
        }
        AstarNode& current = **best;
        _open.erase(best);
        MarkOf(current).isClosed = true;
        if (&current == target) {
            return GetFinalPath(*start, *target);
        }

        gridOfNodes->ForEachNeighbor(current, [&](AstarNode& neighbor) {
            Mark& mark = MarkOf(neighbor);
            const bool isListed = mark.search == _search;
            if (!neighbor.isWall || (isListed && mark.isClosed)) {
                return;
            }
            const int cost = current.igCost + GetManhattenDistance(current, neighbor);
            if (cost < neighbor.igCost || !isListed) {
                neighbor.igCost = cost;
                neighbor.ihCost = GetManhattenDistance(neighbor, *target);
                neighbor.parentNode = &current;
                if (!isListed) {
                    _open.push_back(&neighbor);
                    mark = {.search = _search};
                }
            }
        });
    }
    return {};
}

std::vector<AstarNode*> AstarPathFinder::GetFinalPath(AstarNode& a_StartingNode, AstarNode& a_EndNode) {
    std::size_t length = 0;
    for (const AstarNode* node = &a_EndNode; node != &a_StartingNode; node = node->parentNode) {
        ++length;
    }
    std::vector<AstarNode*> path(length);
    for (AstarNode* node = &a_EndNode; node != &a_StartingNode; node = node->parentNode) {
        path[--length] = node;
    }
    gridOfNodes->SetFinalPath(path);
    return path;
}

int AstarPathFinder::GetManhattenDistance(const AstarNode& _nodeA, const AstarNode& _nodeB) {
    return std::abs(_nodeA.gridPosX - _nodeB.gridPosX) + std::abs(_nodeA.gridPosY - _nodeB.gridPosY);
}

void AstarPathFinder::ClearMarks() {
    const auto cells = static_cast<std::size_t>(gridOfNodes->GridSizeX()) * gridOfNodes->GridSizeY();
    // A grid of another size, or a count that has come round, leaves marks that could pass for this search's.
    if (_marks.size() != cells || ++_search == 0) {
        _marks.assign(cells, Mark{});
        _search = 1;
    }
}

AstarPathFinder::Mark& AstarPathFinder::MarkOf(const AstarNode& node) {
    return _marks[static_cast<std::size_t>(node.gridPosX) * gridOfNodes->GridSizeY() + node.gridPosY];
}

} // namespace fennick::navigation
