#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Transform.h"
#include "navigation/movement/MovementTypes.h"

#include <memory>

namespace fennick::navigation {

/// Carries its object along a trajectory to a transform, which it follows as it moves, or to a point, and calls back
/// once on arrival.
class MoveToTransform final : public Component {
public:
    static void Describe(TypeBuilder<MoveToTransform>& type);

    /// Each start replaces the move under way, and its callback, without calling it.
    void StartMoveToTransform(Transform& target, float speed, Callback onComplete = {});
    void StartMoveToPoint(const Vector3& pos, float speed, Callback onComplete = {});

    Handle<Transform> Target() const { return _target; }
    const Vector3& TargetPosition() const { return _targetPosition; }
    bool IsFinished() const { return _isFinished; }

    MovementTypeBase* MovementType() const { return _movementType.get(); }
    void SetMovementType(std::unique_ptr<MovementTypeBase> movementType) { _movementType = std::move(movementType); }

private:
    void OnUpdate() override;

    bool Begin(const Vector3& target, float speed, Callback onComplete);

    std::unique_ptr<MovementTypeBase> _movementType;
    float _minimumDistance = 0.2f;
    Handle<Transform> _target;
    Vector3 _targetPosition{};
    bool isMoveToTransform = false;
    bool isMoveToPoint = false;
    bool isRotateToTarget = true;
    bool _isFinished = true;
    Callback _completeAction;
};

} // namespace fennick::navigation
