/*
 * Turns elapsed time into positions along a curve: Init fixes the start, the distance and the
 * pace, and each NextPosition advances the progress and works out a point from the start and the
 * target's present position. Because the pace stays fixed, a target that moves changes the shape
 * of the path but not its duration.
 */
#include "navigation/movement/MovementTypes.h"

#include "engine/data/DataReader.h"
#include "foundation/math/BezierUtils.h"

namespace fennick::navigation {

void MovementTypeBase::Describe(TypeBuilder<MovementTypeBase>& type) {
    type.Field("Speed", &MovementTypeBase::_speed);
}

void MovementTypeBase::Init(const Vector3& initialPosition, const Vector3& targetPosition) {
    _initialPosition = initialPosition;
    _distance = glm::distance(initialPosition, targetPosition);
    _progress = 0;
    // At speed 5 over 10 units this is 0.5 a second, so the move takes 2 seconds.
    _stepScale = _distance > 0 ? _speed / _distance : Infinity;
    // Comes last, since ParabolaMovement reads the distance in its OnInit.
    OnInit();
}

float MovementTypeBase::Advance(float delta) {
    // Infinity times a frame of no time would be no number at all.
    _progress = _distance > 0 ? std::min(_progress + _stepScale * delta, 1.0f) : 1.0f;
    return _progress;
}

void ParabolaMovement::Describe(TypeBuilder<ParabolaMovement>& type) {
    type.Base<MovementTypeBase>()
        .Field("_arcHeight", &ParabolaMovement::_arcHeight)
        .AfterRead([](ParabolaMovement& movement) { movement._arcHeight = std::max(movement._arcHeight, 0.0f); });
}

void ParabolaMovement::OnInit() {
    _targetArcHeight = _arcHeight * Distance();
}

Vector3 ParabolaMovement::NextPosition(const Vector3& targetPosition, float delta) {
    const float progress = Advance(delta);
    Vector3 position = InitialPosition() + (targetPosition - InitialPosition()) * Clamp01(progress);
    // The factor is 0 at both ends and 1 halfway; at progress 0.25 it is 1 - 4 * 0.0625 = 0.75 of
    // the peak.
    position.y += (1 - 4 * (progress - 0.5f) * (progress - 0.5f)) * _targetArcHeight;
    return position;
}

void QuadraticBezierMovement::Describe(TypeBuilder<QuadraticBezierMovement>& type) {
    type.Base<MovementTypeBase>().Field("_bending", &QuadraticBezierMovement::_bending);
}

Vector3 QuadraticBezierMovement::NextPosition(const Vector3& targetPosition, float delta) {
    const float progress = Advance(delta);
    const Vector3& from = InitialPosition();
    const Vector3 bend = targetPosition + _bending;
    return {foundation::GetPointQuadratic(progress, from.x, bend.x, targetPosition.x),
            foundation::GetPointQuadratic(progress, from.y, bend.y, targetPosition.y),
            foundation::GetPointQuadratic(progress, from.z, bend.z, targetPosition.z)};
}

} // namespace fennick::navigation
