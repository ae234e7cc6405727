#pragma once

#include "engine/scene/Transform.h"
#include "foundation/objects/IterationFilterExtensions.h"

#include <optional>
#include <ranges>

namespace fennick::foundation {

namespace detail {

template <class Element>
struct ComponentElement;

template <class T>
struct ComponentElement<Handle<T>> {
    using Type = T;
    static T* Get(const Handle<T>& handle) { return handle.Get(); }
};

template <class T>
struct ComponentElement<T*> {
    using Type = T;
    static T* Get(T* component) { return component; }
};

template <class T>
struct ComponentElement<std::reference_wrapper<T>> {
    using Type = T;
    static T* Get(std::reference_wrapper<T> component) { return &component.get(); }
};

template <class Range>
using ElementOf = ComponentElement<std::remove_cvref_t<std::ranges::range_reference_t<Range>>>;

template <class T>
Vector3 PositionOf(const T& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return component.GetTransform().Position();
    } else {
        return dynamic_cast<const Component&>(component).GetTransform().Position();
    }
}

/// One walk in the range's own order. The strict comparison keeps the first of equally near components.
template <class Range, class T = typename ElementOf<Range>::Type>
Handle<T> FindClosed(Range&& components, const Vector3& point, const IterationFilter<std::type_identity_t<T>>* filter,
                     std::optional<float> maxDistance) {
    Handle<T> closest;
    float closestDistance = Infinity;
    for (auto&& element : components) {
        T* component = ElementOf<Range>::Get(element);
        if (!component || (filter && NeedIgnore(*filter, *component))) {
            continue;
        }
        if (filter && filter->IsFirstResult && !maxDistance) {
            return component;
        }
        const float distance = glm::distance(PositionOf(*component), point);
        if (maxDistance && distance > *maxDistance) {
            continue;
        }
        if (filter && filter->IsFirstResult) {
            return component;
        }
        if (distance < closestDistance) {
            closest = component;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace detail

/// The component of the range whose transform stands nearest to `point`; empty when none is acceptable.
/// The range holds handles, pointers or reference wrappers of components; empty handles and null pointers are
/// passed over.
template <std::ranges::input_range Range>
auto FindClosed(Range&& components, const Vector3& point) {
    return detail::FindClosed(components, point, nullptr, std::nullopt);
}

/// Only those at most `maxDistance` away.
template <std::ranges::input_range Range>
auto FindClosed(Range&& components, const Vector3& point, float maxDistance) {
    return detail::FindClosed(components, point, nullptr, maxDistance);
}

/// Only those the filter accepts; with `IsFirstResult`, the first of them.
template <std::ranges::input_range Range>
auto FindClosed(Range&& components, const Vector3& point,
                const IterationFilter<typename detail::ElementOf<Range>::Type>& filter) {
    return detail::FindClosed(components, point, &filter, std::nullopt);
}

/// Both: with `IsFirstResult`, the first acceptable one within reach.
template <std::ranges::input_range Range>
auto FindClosed(Range&& components, const Vector3& point,
                const IterationFilter<typename detail::ElementOf<Range>::Type>& filter, float maxDistance) {
    return detail::FindClosed(components, point, &filter, maxDistance);
}

/// Of length 1, or zero when the source stands on the target.
Vector3 DirectionTo(const Transform& source, const Vector3& target);
Vector3 DirectionTo(const Transform& source, const Transform& target);

// In the world.
void SetXPos(Transform& transform, float x);
void SetYPos(Transform& transform, float y);
void SetXZpos(Transform& transform, const Transform& newLp);

// Relative to the parent.
void SetXPosLocal(Transform& transform, float x);
void SetYPosLocal(Transform& transform, float y);
void SetZPosLocal(Transform& transform, float z);
void SetXZPosLocal(Transform& transform, float x, float z);
void SetXZPosLocal(Transform& transform, const Transform& newLp);

Vector3 backward(const Transform& transform);
Vector3 down(const Transform& transform);
Vector3 left(const Transform& transform);

} // namespace fennick::foundation
