#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/math/Vectors.h"

namespace fennick::navigation {

/// One cell of a search grid. Searches write their costs and the way back into it, so the grid's nodes are shared
/// by every search over it.
class AstarNode {
public:
    static void Describe(TypeBuilder<AstarNode>& type);

    AstarNode() = default;
    AstarNode(bool _isWall, const Vector3& _pos, int _posGridX, int _posGridY)
        : gridPosX(_posGridX), gridPosY(_posGridY), isWall(_isWall), worldPos(_pos) {}

    int FCost() const { return igCost + ihCost; }

    void SetAngleFromCenter(float _angle) { angleFromCenter = _angle; }
    float GetAngleFromCenter() const { return angleFromCenter; }
    const Vector3& GetWorldPosition() const { return worldPos; }

    int gridPosX = 0;
    /// Along the world's z.
    int gridPosY = 0;
    /// True where the node is free to walk on: the name reads backwards.
    bool isWall = false;
    /// At height 0.
    Vector3 worldPos{};
    /// The way back of the last search that reached it; none before that.
    AstarNode* parentNode = nullptr;
    int igCost = 0;
    int ihCost = 0;
    float angleFromCenter = 0;
};

} // namespace fennick::navigation
