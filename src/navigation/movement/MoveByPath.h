#pragma once

#include "engine/scene/Transform.h"
#include "navigation/movement/PathFollower.h"

namespace fennick::navigation {

/// Walks its object through the children of a path object, in child order, one axis step at a time and without
/// physics. A looped follower starts again from the first child after the last; one that is not stops there and
/// calls back.
class MoveByPath final : public PathFollower {
public:
    static void Describe(TypeBuilder<MoveByPath>& type);

    /// A different path starts again from its first child.
    void SetMovePathTransform(Transform& t);
    void SetCustomBufferZone(float _bufferZone) { bufferZone = _bufferZone; }

    /// Empty without a path, or with a path of no children.
    Handle<Transform> GetTargetTransform() const;
    Handle<Transform> GetFirstTransform() const;
    Handle<Transform> GetLastTransform() const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void SetNextMovePoint() override;
    int WaypointCount() const;
    Handle<Transform> Waypoint(int index) const;

    Handle<Transform> movePathTrans;
    float moveSpeed = 3;
    bool isMoveX = true;
    bool isMoveY = false;
    bool isMoveZ = true;
    bool isMoveFromStart = false;
    bool isRotateToTarget = true;
    float collideDistance = 0.5f;
    float bufferZone = 0.2f;
};

} // namespace fennick::navigation
