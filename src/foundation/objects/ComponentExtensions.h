#pragma once

#include "engine/scene/SceneObject.h"

#include <ranges>

namespace fennick::foundation {

/// The first of these components whose object is active in the hierarchy; empty when there is none.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> GetSingleActive(Range&& collection) {
    for (const auto& component : collection) {
        if (component && component->Owner().IsActiveInHierarchy()) {
            return component;
        }
    }
    return {};
}

} // namespace fennick::foundation
