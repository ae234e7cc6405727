#pragma once

#include "foundation/guards/Nullable.h"

#include <functional>

namespace fennick::foundation {

/// What `function` makes of the thing that `self` holds, or `failValue` when it holds nothing.
template <Nullable T, class Function,
          class Result = std::decay_t<std::invoke_result_t<Function, decltype(*std::declval<const T&>())>>>
Result With(const T& self, Function&& function, std::type_identity_t<Result> failValue = {}) {
    return self ? std::invoke(std::forward<Function>(function), *self) : std::move(failValue);
}

/// The same, and also `failValue` when the function throws.
template <Nullable T, class Function,
          class Result = std::decay_t<std::invoke_result_t<Function, decltype(*std::declval<const T&>())>>>
Result Try(const T& self, Function&& function, std::type_identity_t<Result> failValue = {}) {
    try {
        return With(self, std::forward<Function>(function), failValue);
    } catch (...) {
        return failValue;
    }
}

} // namespace fennick::foundation
