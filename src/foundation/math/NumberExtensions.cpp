/*
 * Wraps numbers into a range, raises them to powers and rounds them to `int`, with the edge cases
 * settled before any step that the language leaves undefined. The whole-exponent overloads share
 * `Power`, which multiplies in a loop, while the others use `std::pow`.
 */
#include "foundation/math/NumberExtensions.h"

#include "engine/math/Scalars.h"
#include "foundation/guards/Exceptions.h"

#include <cstdint>

namespace fennick::foundation {

namespace {

template <class T>
T Power(T base, int exponent) {
    if (exponent < 0) {
        throw ArgumentOutOfRangeError("exponent", "must be at least 0");
    }
    // An exponent of 0 skips the loop and gives 1, even for a base of 0.
    T result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

} // namespace

float CapRange(float value, float max) {
    // Written as a negation so that a NaN `max` is refused too.
    if (!(max > 0)) {
        throw ArgumentError("max must be greater than 0");
    }
    const float rest = std::fmod(value, max);
    // `fmod` keeps the sign of `value`: with a `max` of 360, -90 leaves -90 and becomes 270. A
    // positive multiple leaves 0 and is put back to `max`.
    return rest < 0 || (rest == 0 && value > 0) ? rest + max : rest;
}

int CapRange(int value, int max, int min) {
    if (max < min) {
        throw ArgumentError("max must be greater than or equal to min");
    }
    // Both ends count, so 0 to 3 has a period of 4 and -1 wraps to 3. The full range of `int` has
    // a period that only the wider type can hold.
    const std::int64_t period = std::int64_t{max} - min + 1;
    const std::int64_t rest = (std::int64_t{value} - min) % period;
    return static_cast<int>(min + (rest < 0 ? rest + period : rest));
}

int ToThePowerOf(int base, int exponent) {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined.
    return static_cast<int>(Power(static_cast<unsigned>(base), exponent));
}

float ToThePowerOf(float base, int exponent) {
    return Power(base, exponent);
}

double ToThePowerOf(double base, int exponent) {
    return Power(base, exponent);
}

float ToThePowerOf(float base, float exponent) {
    return std::pow(base, exponent);
}

double ToThePowerOf(double base, double exponent) {
    return std::pow(base, exponent);
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamping in `double` matters: `float` cannot hold the largest `int` and would round it up to
    // one that does not fit. NaN is caught first because casting it is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(RoundHalfEven(value), Limits::min(), Limits::max()));
}

} // namespace fennick::foundation
