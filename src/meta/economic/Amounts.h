#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fennick::meta {

// Counts of currency stop at the ends of `int` rather than wrap round to the other sign: a wrapped balance would
// read as a debt, and a saved currency would then store it as 0.

constexpr int SaturatingCount(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int count, int amount) {
    return SaturatingCount(std::int64_t{count} + amount);
}

constexpr int SaturatingSubtract(int count, int amount) {
    return SaturatingCount(std::int64_t{count} - amount);
}

constexpr int SaturatingMultiply(int count, int factor) {
    return SaturatingCount(std::int64_t{count} * factor);
}

} // namespace fennick::meta
