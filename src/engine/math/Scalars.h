#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fennick::inline engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float Degrees(float radians) {
    return radians * 57.29578f;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1, here and in every other `Lerp`; `glm::mix` is the unclamped one.
constexpr float Lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, 0 to 1. Equal bounds count as falling: 1 below them, and else 0.
constexpr float InverseLerp(float from, float to, float value) {
    if (from == to) {
        return value < to ? 1 : 0;
    }
    return Clamp01((value - from) / (to - from));
}

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// Halves go to the even neighbour, which `std::round` does not do.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

/// Wraps `value` into 0 up to `length`; 0 when `length` is not above 0.
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn between two angles in degrees, -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

} // namespace fennick::inline engine
