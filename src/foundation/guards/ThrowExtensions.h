/*
 * Checks values on their way into a member or a call, so that a bad one throws first. The
 * templates here work out the condition, and `ExceptionHelper` raises the matching error type. For
 * null, the names with `Argument` raise the argument error and the others the null reference
 * error; empty or blank text gives `EmptyException` in both families. The range forms run the
 * single-value guard on each element and stop at the first that fails.
 */
#pragma once

#include "foundation/guards/ExceptionHelper.h"
#include "foundation/text/StringExtensions.h"

#include <limits>

namespace fennick::foundation {

// Each guard gives back what it was given, so it can stand in an initialiser: `_body(ThrowIfNull(body))`.

template <Nullable T>
T ThrowIfNull(T&& value, std::string_view exMessage = {}) {
    ExceptionHelper::ThrowIfNull(!value, exMessage);
    // An lvalue comes back as a reference to the same object, and an rvalue is moved into the
    // result, so move-only values can pass through.
    return std::forward<T>(value);
}

template <Nullable T>
T ThrowIfArgumentNull(T&& value, std::string_view exMessage = {}) {
    ExceptionHelper::ThrowIfArgumentNull(!value, exMessage);
    return std::forward<T>(value);
}

template <SequenceLike Range>
Range ThrowIfAnyNull(Range&& objects) {
    // An empty range passes. The error for a null element carries no text to say which one it was.
    for (const auto& object : objects) {
        ThrowIfNull(object);
    }
    return std::forward<Range>(objects);
}

template <SequenceLike Range>
Range ThrowIfAnyArgumentNull(Range&& objects) {
    for (const auto& object : objects) {
        ThrowIfArgumentNull(object);
    }
    return std::forward<Range>(objects);
}

template <TextLike T>
T ThrowIfNullOrEmpty(T&& text, std::string_view exMessage = {}) {
    // The null check has to run first, so that `value()` has a text to give. Only a view is
    // tested, which leaves `text` intact for the forward below.
    ExceptionHelper::ThrowIfEmpty(ThrowIfNull(OptionalText(text), exMessage).value().empty(), exMessage);
    return std::forward<T>(text);
}

template <TextLike T>
T ThrowIfNullOrEmptyArgument(T&& text, std::string_view exMessage = {}) {
    ExceptionHelper::ThrowIfEmpty(ThrowIfArgumentNull(OptionalText(text), exMessage).value().empty(), exMessage);
    return std::forward<T>(text);
}

template <TextLike T>
T ThrowIfNullOrWhiteSpace(T&& text, std::string_view exMessage = {}) {
    ExceptionHelper::ThrowIfEmpty(IsNullOrWhiteSpace(ThrowIfNull(OptionalText(text), exMessage)), exMessage);
    return std::forward<T>(text);
}

template <TextLike T>
T ThrowIfNullOrWhiteSpaceArgument(T&& text, std::string_view exMessage = {}) {
    ExceptionHelper::ThrowIfEmpty(IsNullOrWhiteSpace(ThrowIfArgumentNull(OptionalText(text), exMessage)), exMessage);
    return std::forward<T>(text);
}

template <SequenceLike Range>
Range ThrowIfNullOrEmpty(Range&& strings) {
    for (const auto& text : strings) {
        ThrowIfNullOrEmpty(text);
    }
    return std::forward<Range>(strings);
}

template <SequenceLike Range>
Range ThrowIfNullOrEmptyArgument(Range&& strings) {
    for (const auto& text : strings) {
        ThrowIfNullOrEmptyArgument(text);
    }
    return std::forward<Range>(strings);
}

/// Both bounds are allowed.
template <std::integral T>
T ThrowIfArgumentOutOfRange(T x, std::string_view exMessage = {}, std::type_identity_t<T> minRange = 0,
                            std::type_identity_t<T> maxRange = std::numeric_limits<T>::max()) {
    // With the default bounds only a negative number fails: -1 throws and 0 passes.
    ExceptionHelper::ThrowIfArgumentOutOfRange(x < minRange || x > maxRange, exMessage);
    return x;
}

} // namespace fennick::foundation
