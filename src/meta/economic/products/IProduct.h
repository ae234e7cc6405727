#pragma once

#include "engine/data/TypeBuilder.h"
#include "meta/economic/prices/IPrice.h"
#include "meta/economic/rewards/IReward.h"

namespace fennick::meta {

/// A price with a reward: bought by checking, paying, then giving.
class IProduct {
public:
    static void Describe(TypeBuilder<IProduct>& type) {
        type.Namespace("Corvane.Meta.Runtime.Economic.Products.Interfaces");
    }

    virtual ~IProduct() = default;

    /// Null when there is none.
    virtual IReward* Reward() const = 0;
    virtual IPrice* Price() const = 0;

    virtual bool CanBuy() const = 0;

    /// Whether it was bought. When not, nothing was paid.
    virtual bool TryBuy() = 0;
};

} // namespace fennick::meta
