#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Transform.h"

namespace fennick::navigation {

/// Sways its object about a position that its caller gives each frame, by one curve an axis of its parent's space,
/// each curve run back and forth over a cycle of its own.
class AnimationCurvesMovement final : public Component {
public:
    static void Describe(TypeBuilder<AnimationCurvesMovement>& type);

    /// Advances the sway by `delta` seconds and puts the object at `position` plus the sway, in its parent's space.
    /// Each curve is read at its axis's phase, from -1 to 1.
    void MoveTo(const Vector3& position, float delta);

    /// The phase of the elapsed time in a cycle of that length, as a sine wave from -1 to 1; 0 for a cycle of no
    /// length.
    float Evaluate(float cycleDuration) const;

private:
    float mCycleDurationX = 0;
    float mCycleDurationY = 0;
    float mCycleDurationZ = 0;
    Curve mCurveX;
    Curve mCurveY;
    Curve mCurveZ;
    float _mElapsed = 0;
    Vector3 _mTempPosition{};
};

} // namespace fennick::navigation
