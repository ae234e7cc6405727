#pragma once

#include "foundation/collections/EnumerableExtensions.h"

#include <numeric>
#include <vector>

namespace fennick::foundation {

/// The element after `current`, going round; the first when `current` is absent. The list must not be empty.
template <class T>
T Next(const std::vector<T>& collection, const std::type_identity_t<T>& current) {
    ExceptionHelper::ThrowIfArgumentOutOfRange(collection.empty(), "collection");
    const auto found = std::find(collection.begin(), collection.end(), current);
    return collection.end() - found > 1 ? *(found + 1) : collection.front();
}

/// The element before `current`, going round; the last when `current` is absent. The list must not be empty.
template <class T>
T Previous(const std::vector<T>& collection, const std::type_identity_t<T>& current) {
    ExceptionHelper::ThrowIfArgumentOutOfRange(collection.empty(), "collection");
    const auto found = std::find(collection.begin(), collection.end(), current);
    return found != collection.begin() ? *(found - 1) : collection.back();
}

/// Throws, and removes nothing, when the list is shorter than `n`.
template <class List>
void RemoveLast(List& source, int n = 1) {
    ExceptionHelper::ThrowIfArgumentOutOfRange(n > std::ssize(source), "n");
    source.erase(std::prev(source.end(), std::max(n, 0)), source.end());
}

/// 0, 1 and so on, up to but not including `lenght`.
inline std::vector<int> GenerateIndexList(int lenght) {
    std::vector<int> indices(std::max(lenght, 0));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

} // namespace fennick::foundation
