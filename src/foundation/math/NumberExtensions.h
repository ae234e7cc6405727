#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace fennick::foundation {

/// Wraps into 0 to `max`, which must be above 0. Both ends stay as they are, so 720 wraps to 360 and -360 to 0.
float CapRange(float value, float max);

/// Wraps into `min` to `max`, both included. Mind the order of the two.
int CapRange(int value, int max, int min = 0);

/// Unlike `std::clamp`, it takes bounds that cross; the upper one is then tried first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> minInclusive, std::type_identity_t<T> maxInclusive) {
    return value > maxInclusive ? maxInclusive : std::max(value, minInclusive);
}

template <class T>
constexpr bool IsBetween(T value, std::type_identity_t<T> minInclusive, std::type_identity_t<T> maxInclusive) {
    return value >= minInclusive && value <= maxInclusive;
}

constexpr bool IsEven(int value) {
    return (value & 1) == 0;
}

constexpr bool IsOdd(int value) {
    return !IsEven(value);
}

// A whole exponent must be at least 0. A whole result that is too large wraps round.

int ToThePowerOf(int base, int exponent);
float ToThePowerOf(float base, int exponent);
double ToThePowerOf(double base, int exponent);
float ToThePowerOf(float base, float exponent);
double ToThePowerOf(double base, double exponent);

template <std::floating_point T>
bool IsPrettyCloseTo(T number1, std::type_identity_t<T> number2, std::type_identity_t<T> margin = T(0.01)) {
    return std::abs(number1 - number2) <= margin;
}

template <std::floating_point T>
T AbsoluteValue(T value) {
    return std::abs(value);
}

/// 1 for 0.
constexpr float Sign(float value) {
    return value >= 0 ? 1 : -1;
}

/// 0 for 0.
constexpr int Sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

/// Halves go to the even neighbour. What an `int` cannot hold gives the nearest that it can, and NaN gives 0.
int RoundToInt(float value);

} // namespace fennick::foundation
