/*
 * Places the object at a base position plus an offset read from three curves, all driven by one
 * elapsed time that MoveTo advances and Evaluate turns into a phase for each axis.
 */
#include "navigation/movement/AnimationCurvesMovement.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::navigation {

void AnimationCurvesMovement::Describe(TypeBuilder<AnimationCurvesMovement>& type) {
    type.Field("mCycleDurationX", &AnimationCurvesMovement::mCycleDurationX)
        .Field("mCycleDurationY", &AnimationCurvesMovement::mCycleDurationY)
        .Field("mCycleDurationZ", &AnimationCurvesMovement::mCycleDurationZ)
        .Field("mCurveX", &AnimationCurvesMovement::mCurveX)
        .Field("mCurveY", &AnimationCurvesMovement::mCurveY)
        .Field("mCurveZ", &AnimationCurvesMovement::mCurveZ);
}

void AnimationCurvesMovement::MoveTo(const Vector3& position, float delta) {
    Log::Info("activated");
    _mElapsed += delta;
    // `position` must be the base without the sway: passing back the object's own position would
    // add the offsets up call after call.
    _mTempPosition =
        position + Vector3(mCurveX.Evaluate(Evaluate(mCycleDurationX)), mCurveY.Evaluate(Evaluate(mCycleDurationY)),
                           mCurveZ.Evaluate(Evaluate(mCycleDurationZ)));
    GetTransform().SetLocalPosition(_mTempPosition);
}

float AnimationCurvesMovement::Evaluate(float cycleDuration) const {
    // A cycle of no length has no phase; dividing by it would put the object nowhere.
    if (cycleDuration == 0) {
        return 0;
    }
    // With a cycle of 4 seconds, the phase is 1 after 1 second, 0 after 2, -1 after 3 and 0 again
    // after 4.
    return std::sin(2 * Pi * _mElapsed / cycleDuration);
}

} // namespace fennick::navigation
