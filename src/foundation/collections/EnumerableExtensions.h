/*
 * Helpers for sequences that may be missing, empty or hold destroyed components. A missing
 * sequence is an empty optional; the overloads for it treat that like an empty sequence, except
 * RandomElement, which rejects it. The choosing functions pick by random index or by distance.
 */
#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/guards/ThrowExtensions.h"

namespace fennick::foundation {

template <SequenceLike Range>
bool IsNullOrEmpty(const Range& source) {
    return std::ranges::empty(source);
}

template <SequenceLike Range>
bool IsNullOrEmpty(const std::optional<Range>& source) {
    return !source || std::ranges::empty(*source);
}

// The type_identity_t keeps the fallback out of type deduction, so Range comes from the source
// alone and a braced list will do as the fallback.
template <SequenceLike Range>
Range Or(const Range& source, const std::type_identity_t<Range>& fallback) {
    return IsNullOrEmpty(source) ? fallback : source;
}

template <SequenceLike Range>
Range Or(const std::optional<Range>& source, const std::type_identity_t<Range>& fallback) {
    return IsNullOrEmpty(source) ? fallback : *source;
}

template <SequenceLike Range>
Range OrEmpty(const std::optional<Range>& source) {
    return source ? *source : Range();
}

template <SequenceLike Range>
Range EmptyIfDefault(const std::optional<Range>& source) {
    return OrEmpty(source);
}

/// By the game's random source. An empty sequence gives the default value, and draws nothing.
template <SequenceLike Range>
std::ranges::range_value_t<Range> RandomElement(Range&& elements) {
    const auto count = static_cast<int>(std::ranges::distance(elements));
    if (count == 0) {
        return {};
    }
    // The upper end must be left out: with 3 elements the step is 0, 1 or 2, never the end
    // iterator.
    return *std::ranges::next(std::ranges::begin(elements), Random::Get().Range(0, count));
}

template <SequenceLike Range>
std::ranges::range_value_t<Range> RandomElement(const std::optional<Range>& elements) {
    return RandomElement(*ThrowIfNull(elements, "Collection is Null!"));
}

/// The transform of the nearest of these components, and the first of equals. Destroyed ones are passed over; it
/// throws when none is left.
template <SequenceLike Range>
Transform& FindNearestPoint(Range&& enumerable, const Vector3& point) {
    Transform* nearest = nullptr;
    float nearestSqrDistance = Infinity;
    for (const auto& component : enumerable) {
        // A destroyed component counts as infinitely far, and the strict comparison below never
        // accepts infinity. Squared distances rank like real ones: of 9, 4 and 4, the second wins.
        const float sqrDistance = component ? SqrLength(component->GetTransform().Position() - point) : Infinity;
        if (sqrDistance < nearestSqrDistance) {
            nearest = &component->GetTransform();
            nearestSqrDistance = sqrDistance;
        }
    }
    if (!nearest) {
        throw ArgumentNullError("enumerable", "Collection argument empty!");
    }
    return *nearest;
}

} // namespace fennick::foundation
