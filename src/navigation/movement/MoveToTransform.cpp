/*
 * Each update asks the movement type for the next position, places the object there and checks the
 * distance to the target. Both start methods go through Begin, which prepares the trajectory from
 * the object's present position; only when it succeeds do they choose between following a
 * transform and heading for a fixed point. A movement type must be set before a start.
 */
#include "navigation/movement/MoveToTransform.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fennick::navigation {

void MoveToTransform::Describe(TypeBuilder<MoveToTransform>& type) {
    type.Field("_movementType", &MoveToTransform::_movementType)
        .Field("_minimumDistance", &MoveToTransform::_minimumDistance)
        .Field("isRotateToTarget", &MoveToTransform::isRotateToTarget);
}

void MoveToTransform::StartMoveToTransform(Transform& target, float speed, Callback onComplete) {
    if (Begin(target.Position(), speed, std::move(onComplete))) {
        _target = target;
        isMoveToTransform = true;
        isMoveToPoint = false;
    }
}

void MoveToTransform::StartMoveToPoint(const Vector3& pos, float speed, Callback onComplete) {
    if (Begin(pos, speed, std::move(onComplete))) {
        _targetPosition = pos;
        isMoveToPoint = true;
        isMoveToTransform = false;
    }
}

bool MoveToTransform::Begin(const Vector3& target, float speed, Callback onComplete) {
    if (!_movementType) {
        Log::Info("_movementType missed!");
        return false;
    }
    _isFinished = false;
    // Comes before Init, which works out the pace from the speed.
    _movementType->SetSpeed(speed);
    _movementType->Init(GetTransform().Position(), target);
    _completeAction = std::move(onComplete);
    return true;
}

void MoveToTransform::OnUpdate() {
    // A move whose target transform is gone waits unfinished, without calling back.
    if (_isFinished || !_movementType || (isMoveToTransform && !_target)) {
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 target = isMoveToPoint ? _targetPosition : _target->Position();
    // Normalising a zero vector gives no valid direction, so an object already on the target keeps
    // its rotation.
    if (isRotateToTarget && target != transform.Position()) {
        transform.SetRotation(LookRotation(glm::normalize(target - transform.Position())));
    }
    transform.SetPosition(_movementType->NextPosition(target, Time::Get().Delta()));
    if (glm::distance(transform.Position(), target) <= _minimumDistance) {
        _isFinished = true;
        // Taken before the call, so that a move started from it keeps its own callback.
        if (const Callback completed = std::exchange(_completeAction, {})) {
            completed();
        }
    }
}

} // namespace fennick::navigation
