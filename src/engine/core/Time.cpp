/*
 * Advances the clocks once a frame and pays out the scaled time in fixed physics steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace fennick::inline engine {

void Time::SetScale(float scale) {
    // Negated so that NaN is refused too.
    if (!(scale >= 0 && scale <= 100)) {
        throw ArgumentError("The time scale must lie between 0 and 100");
    }
    _scale = scale;
}

float Time::PhysicsBlend() const {
    // The tolerance in `HasReached` can leave slightly less than zero owed.
    return static_cast<float>(std::clamp(_physicsOwed / _physicsStep, 0.0, 1.0));
}

void Time::BeginFrame(double seconds) {
    ++_frame;
    _unscaledDelta = seconds > 0 ? std::min(seconds, LongestFrame) : 0;
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    _physicsOwed += _delta;
}

bool Time::NextPhysicsStep() {
    // Owing 0.05 at a step of 0.02 gives two steps and carries 0.01.
    _isInPhysicsStep = HasReached(_physicsOwed, _physicsStep);
    if (_isInPhysicsStep) {
        _physicsOwed -= _physicsStep;
    }
    return _isInPhysicsStep;
}

} // namespace fennick::inline engine
