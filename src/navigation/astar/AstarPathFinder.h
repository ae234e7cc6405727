#pragma once

#include "navigation/astar/AstarGridOfNodes.h"

#include <cstdint>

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

    /// Where a node stands in the search numbered `search`; a mark of an earlier search means neither list.
    struct Mark {
        std::uint32_t search = 0;
        bool isClosed = false;
    };

    std::vector<AstarNode*> GetFinalPath(AstarNode& a_StartingNode, AstarNode& a_EndNode);
    static int GetManhattenDistance(const AstarNode& _nodeA, const AstarNode& _nodeB);

    /// Begins a search, with every node on neither list.
    void ClearMarks();
    Mark& MarkOf(const AstarNode& node);

    Handle<AstarGridOfNodes> gridOfNodes;

    // Kept from one search to the next, so that a search allocates nothing but the path it returns.
    std::vector<AstarNode*> _open;
    std::vector<Mark> _marks;
    std::uint32_t _search = 0;
};

} // namespace fennick::navigation
