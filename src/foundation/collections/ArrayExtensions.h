#pragma once

#include "engine/math/Random.h"

#include <algorithm>
#include <ranges>

namespace fennick::foundation {

/// In place, by the game's random source. Unlike `std::shuffle`, it gives the same order for a seed everywhere.
template <std::ranges::random_access_range Range>
void Shuffle(Range&& array) {
    const auto first = std::ranges::begin(array);
    for (auto count = static_cast<int>(std::ranges::distance(array)); count > 1; --count) {
        std::iter_swap(first + (count - 1), first + Random::Get().Range(0, count));
    }
}

} // namespace fennick::foundation
