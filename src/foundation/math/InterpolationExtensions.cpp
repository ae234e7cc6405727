/*
 * Eases between two bounds by bending the progress `value` into a curve and then blending with the
 * result. Most curves go through the clamped `Lerp`, but `Berp` needs the unclamped one because
 * its curve has to pass 1.
 */
#include "foundation/math/InterpolationExtensions.h"

#include "foundation/math/FloatExtensions.h"

namespace fennick::foundation {

float Hermite(float start, float end, float value) {
    return Lerp(start, end, SmoothStepUnclamped(0, 1, value));
}

float Sinerp(float start, float end, float value) {
    return Lerp(start, end, std::sin(value * Pi / 2));
}

float Coserp(float start, float end, float value) {
    return Lerp(start, end, 1 - std::cos(value * Pi / 2));
}

float Berp(float start, float end, float value) {
    const float t = Clamp01(value);
    // The power term is 0 at `t` = 1 and the sine is 0 at `t` = 0, so the wobble vanishes at both
    // ends and the result starts on `start` and lands on `end`.
    const float wobble = std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return LerpUnclamped(start, end, (wobble + t) * (1 + 1.2f * (1 - t)));
}

float Bounce(float value) {
    return std::abs(std::sin(6.28f * (value + 1) * (value + 1)) * (1 - value));
}

bool Approx(float value, float about, float range) {
    return Approximately(value, about, range);
}

float Clerp(float start, float end, float value) {
    const float turn = end - start;
    // From 10 to 350 the turn of 340 becomes -20. At most one full turn is taken off, so the
    // angles must be no more than 540 apart for this to be the short way.
    return start + (std::abs(turn) > 180 ? turn - std::copysign(360.0f, turn) : turn) * value;
}

} // namespace fennick::foundation
