#pragma once

#include "foundation/objects/IterationFilter.h"

namespace fennick::foundation {

/// Whether the filter turns the component away: it is ignored, or a condition fails.
template <class T>
bool NeedIgnore(const IterationFilter<T>& filter, T& component) {
    return (filter.Ignoring && filter.Ignoring->contains(Handle<T>(component))) || !filter.InvokeConditions(component);
}

} // namespace fennick::foundation
