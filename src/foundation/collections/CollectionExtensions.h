#pragma once

#include <algorithm>
#include <ranges>

namespace fennick::foundation {

/// Puts a copy at the end of a list, or into a set, and gives `self` back.
template <class T, class Collection>
T AddTo(T self, Collection& collection) {
    collection.insert(collection.end(), self);
    return self;
}

/// `IsOneOf(state, {State::Won, State::Lost})` works too.
template <class T, std::ranges::forward_range Collection = std::initializer_list<T>>
bool IsOneOf(const T& self, const Collection& collection) {
    return std::ranges::any_of(collection, [&](const auto& element) { return element == self; });
}

} // namespace fennick::foundation
