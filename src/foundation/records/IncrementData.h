/*
 * Pairs a starting value with a step and describes both to the data system under fixed field
 * names.
 */
#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::foundation {

/// A value that starts somewhere and grows by steps.
template <class T>
struct IncrementData {
    static void Describe(TypeBuilder<IncrementData>& type) {
        // Any other T skips this and sets no name here, though it still gets the namespace and
        // both fields.
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
            type.Name(std::is_same_v<T, int> ? "IntIncrement" : "FloatIncrement");
        }
        type.Namespace("Extensions.Structs")
            .Field("DefaultValue", &IncrementData::DefaultValue)
            .Field("Increment", &IncrementData::Increment);
    }

    T DefaultValue{};
    T Increment{};
};

using IntIncrement = IncrementData<int>;
using FloatIncrement = IncrementData<float>;

} // namespace fennick::foundation
