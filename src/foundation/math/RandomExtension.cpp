/*
 * Shapes the draws of the caller's `Random` into normally distributed numbers, numbers between two
 * bounds, and text. Nothing is stored here, so the generator passed in is the only state that
 * moves on. The range and text functions check their arguments before they draw.
 */
#include "foundation/math/RandomExtension.h"

#include "engine/core/Utf8.h"
#include "foundation/guards/ThrowExtensions.h"

namespace fennick::foundation {

namespace {

template <class T>
T NextBetween(Random& random, T minValue, T maxValue) {
    if (maxValue < minValue) {
        throw ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than 'maxValue'");
    }
    // `std::lerp` stays finite between finite bounds, even where `maxValue - minValue` would
    // overflow. Equal bounds are allowed and give that value.
    return std::lerp(minValue, maxValue, static_cast<T>(random.PreciseValue()));
}

} // namespace

double NextGaussian(Random& random, double mu, double sigma) {
    // The Box-Muller transform: one draw sets the radius and a second the angle. Taking the draw
    // from 1 keeps a draw of 0 out of the logarithm.
    const double radius = std::sqrt(-2 * std::log(1 - random.PreciseValue()));
    const double angle = 2 * std::numbers::pi * (1 - random.PreciseValue());
    return mu + radius * std::sin(angle) * sigma;
}

double NextDouble(Random& random, double minValue, double maxValue) {
    return NextBetween(random, minValue, maxValue);
}

long double NextDecimal(Random& random, long double minValue, long double maxValue) {
    return NextBetween(random, minValue, maxValue);
}

std::string NextString(Random& random, int length, OptionalText charset) {
    ThrowIfArgumentOutOfRange(length, "length");
    // Picking whole code points keeps multi-byte characters intact, so the result can have more
    // bytes than `length`. A character listed twice fills two of the places to pick from.
    const std::u32string choices = DecodeUtf8(OrEmpty(charset));
    // This throws even when `length` is 0.
    if (choices.empty()) {
        throw ArgumentError("charset");
    }
    std::u32string text(length, U' ');
    for (char32_t& character : text) {
        character = choices[random.Range(0, static_cast<int>(choices.size()))];
    }
    return EncodeUtf8(text);
}

} // namespace fennick::foundation
