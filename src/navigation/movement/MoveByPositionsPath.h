#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "foundation/routines/Timer.h"
#include "navigation/movement/PathFollower.h"

#include <optional>
#include <vector>

namespace fennick::navigation {

class PhysicsSwitcher;

/// Walks its object through a list of world positions, one axis step at a time and without physics, and can probe
/// the ground under it and turn it through a physics switcher. A looped follower starts again from the first
/// position after the last; one that is not stops there and calls back.
class MoveByPositionsPath final : public PathFollower {
public:
    static void Describe(TypeBuilder<MoveByPositionsPath>& type);

    /// An empty list is refused. A different one starts again from its first position.
    void SetMovePath(const std::vector<Vector3>& _movePath);
    void SetIsRotateToTarget(bool _b) { isRotateToTarget = _b; }

    /// The zero vector without a path.
    Vector3 GetTargetPosition() const;
    /// Throws for an empty path.
    const Vector3& GetFirstPos() const;
    /// The zero vector without a path.
    Vector3 GetLastPosition() const;
    bool GetIsOnGround() const { return isOnGround; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void CheckGround();
    void SetNextMovePoint() override;

    /// Its own object's when none is given.
    Handle<Transform> checkGroundPosTrans;
    Handle<PhysicsSwitcher> physicsSwitcher;
    float moveSpeed = 3;
    bool isMoveX = true;
    bool isMoveY = false;
    bool isMoveZ = true;
    bool isMoveFromStart = false;
    bool isRotateToTarget = true;
    bool isNeedCheckGround = false;
    float collideDistance = 0.5f;
    std::vector<Vector3> movePath;
    float bufferZone = 0.1f;
    float checkIsOnGroundTime = 0.2f;
    std::optional<foundation::Timer> checkIsOnGroundTimer;
    bool isOnGround = false;
    /// Empty when the project has no floor layer.
    std::optional<LayerMask> floorLayers;
};

} // namespace fennick::navigation
