#pragma once

#include "navigation/astar/AstarGridOfNodes.h"

namespace fennick::navigation {

/// Finds shortest paths over the grid on its object: eight ways from each node, a straight step costing 1 and a
/// diagonal one 2. A diagonal step may pass between two blocked nodes.
class AstarPathFinder final : public Component {
public:
    static void Describe(TypeBuilder<AstarPathFinder>& type);

    /// From the node after the start's up to the target's own; empty when there is no path, or the two share a node.
    std::vector<AstarNode*> FindPath(const Vector3& _startPos, const Vector3& _targetPos);

    /// Gives up after this many turns of the search.
    static constexpr int IterationLimit = 2000;

private:
    void OnCreate() override;

    std::vector<AstarNode*> GetFinalPath(AstarNode& a_StartingNode, AstarNode& a_EndNode);
    static int GetManhattenDistance(const AstarNode& _nodeA, const AstarNode& _nodeB);

    Handle<AstarGridOfNodes> gridOfNodes;
};

} // namespace fennick::navigation
