#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::meta {

/// What something costs. `Buy` pays without asking whether it can: callers ask `IsCanBuy` first.
class IPrice {
public:
    static void Describe(TypeBuilder<IPrice>& type) {
        type.Namespace("Corvane.Meta.Runtime.Economic.Prices.Interfaces");
    }

    virtual ~IPrice() = default;

    virtual bool IsCanBuy() const = 0;
    virtual void Buy() = 0;
};

} // namespace fennick::meta
