#pragma once

#include "engine/math/Rotations.h"

#include <gmock/gmock.h>

namespace glm {

template <length_t Size, class T>
void PrintTo(const vec<Size, T>& vector, std::ostream* out) {
    for (int i = 0; i < Size; ++i) {
        *out << (i == 0 ? "(" : ", ") << vector[i];
    }
    *out << ")";
}

} // namespace glm

namespace fennick {

MATCHER_P2(IsWithinDistance, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A vector no further than `tolerance` from `expected`.
template <glm::length_t Size>
auto IsNear(const VectorOf<Size>& expected, float tolerance = 1e-4f) {
    return IsWithinDistance(expected, tolerance);
}

/// A function that throws an `Error` whose message contains `text`.
template <class Error>
auto ThrowsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace fennick
