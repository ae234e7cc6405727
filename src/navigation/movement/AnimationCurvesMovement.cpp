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
    // Its caller drives it every frame, and one line a frame would bury the log.
    if (!std::exchange(_isActivationLogged, true)) {
        Log::Info("activated");
    }
    _mElapsed += delta;
    _mTempPosition = position + Vector3(Offset(mCurveX, mCycleDurationX), Offset(mCurveY, mCycleDurationY),
                                        Offset(mCurveZ, mCycleDurationZ));
    GetTransform().SetLocalPosition(_mTempPosition);
}

float AnimationCurvesMovement::Evaluate(float cycleDuration) const {
    return std::sin(2 * Pi * _mElapsed / cycleDuration);
}

float AnimationCurvesMovement::Offset(const Curve& curve, float cycleDuration) const {
    if (cycleDuration <= 0) {
        return curve.Evaluate(0);
    }
    return curve.Evaluate(std::fmod(_mElapsed, cycleDuration) / cycleDuration);
}

} // namespace fennick::navigation
