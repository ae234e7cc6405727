#pragma once

#include "engine/math/Scalars.h"

namespace fennick::foundation {

// The clamped `Lerp`, of numbers, vectors and colours, and `InverseLerp` are the engine's.

constexpr float LerpUnclamped(float from, float to, float value) {
    return (1 - value) * from + value * to;
}

/// 0 when the bounds are equal.
constexpr float InverseLerpUnclamped(float from, float to, float value) {
    return from == to ? 0 : (value - from) / (to - from);
}

constexpr float SmoothStepUnclamped(float from, float to, float value) {
    return LerpUnclamped(from, to, value * value * (3 - 2 * value));
}

constexpr float SmoothStep(float from, float to, float value) {
    return SmoothStepUnclamped(from, to, Clamp01(value));
}

/// Maps `value` from the range `from2`..`to2` onto the range `from`..`to`.
constexpr float SuperLerp(float from, float to, float from2, float to2, float value) {
    return from2 == to2 ? from : Lerp(from, to, InverseLerp(from2, to2, value));
}

constexpr float SuperLerpUnclamped(float from, float to, float from2, float to2, float value) {
    return LerpUnclamped(from, to, InverseLerpUnclamped(from2, to2, value));
}

// The next three clamp the eased value, not `value` itself, so beyond 0..1 they turn back.

/// Eases in and out.
float Hermite(float start, float end, float value);

/// Eases out.
float Sinerp(float start, float end, float value);

/// Eases in.
float Coserp(float start, float end, float value);

/// Overshoots `end`, then settles on it.
float Berp(float start, float end, float value);

/// The height of a ball whose bounces die away as `value` goes from 0 to 1.
float Bounce(float value);

bool Approx(float value, float about, float range);

/// Between two angles, the short way round. The result is not wrapped: half way from 350 to 10 is 360.
float Clerp(float start, float end, float value);

} // namespace fennick::foundation
