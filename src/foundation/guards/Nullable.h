#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string_view>

namespace fennick::foundation {

/// A value that may be missing: a handle, pointer, optional or callback.
template <class T>
concept Nullable = std::constructible_from<bool, T> && !std::is_arithmetic_v<std::remove_cvref_t<T>>;

/// A UTF-8 text, or none. Any string, and any optional one, converts to it.
using OptionalText = std::optional<std::string_view>;

template <class T>
concept TextLike = std::convertible_to<T, OptionalText>;

/// Any range but a text, which has functions of its own under the same names.
template <class T>
concept SequenceLike = std::ranges::forward_range<T> && !TextLike<T>;

} // namespace fennick::foundation
