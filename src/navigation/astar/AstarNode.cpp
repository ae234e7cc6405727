/*
 * Describes a grid node's position, walkability, costs and angle by field name; parentNode, the
 * link that a path search writes, is not among them.
 */
#include "navigation/astar/AstarNode.h"

namespace fennick::navigation {

void AstarNode::Describe(TypeBuilder<AstarNode>& type) {
    type.Namespace("Astar")
        .Field("gridPosX", &AstarNode::gridPosX)
        .Field("gridPosY", &AstarNode::gridPosY)
        .Field("isWall", &AstarNode::isWall)
        .Field("worldPos", &AstarNode::worldPos)
        .Field("igCost", &AstarNode::igCost)
        .Field("ihCost", &AstarNode::ihCost)
        .Field("angleFromCenter", &AstarNode::angleFromCenter);
}

} // namespace fennick::navigation
