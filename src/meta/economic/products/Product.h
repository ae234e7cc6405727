#pragma once

#include "engine/core/Errors.h"
#include "meta/economic/prices/Prices.h"
#include "meta/economic/products/IProduct.h"

#include <memory>

namespace fennick::meta {

/// A product whose reward is a `T` and whose price a `TPrice`. A missing price is a fault of the data, and a
/// missing reward gives nothing.
template <class T, class TPrice>
class ProductBase : public IProduct {
public:
    static void Describe(TypeBuilder<ProductBase>& type) {
        type.template Base<IProduct>()
            .Namespace("Corvane.Meta.Runtime.Economic.Products")
            .Field("_reward", &ProductBase::_reward)
            .Field("_price", &ProductBase::_price);
    }

    T* Reward() const override { return _reward.get(); }
    TPrice* Price() const override { return _price.get(); }

    void SetReward(std::unique_ptr<T> reward) { _reward = std::move(reward); }
    void SetPrice(std::unique_ptr<TPrice> price) { _price = std::move(price); }

    bool CanBuy() const override { return RequiredPrice().IsCanBuy(); }

    /// Checks, pays, then gives; so a reward in the paying currency sees the count after payment.
    bool TryBuy() override {
        if (!CanBuy()) {
            return false;
        }
        RequiredPrice().Buy();
        if (_reward) {
            _reward->TakeReward();
        }
        return true;
    }

protected:
    TPrice& RequiredPrice() const {
        if (!_price) {
            throw NullReferenceError("A product has no price");
        }
        return *_price;
    }

    std::unique_ptr<T> _reward;
    std::unique_ptr<TPrice> _price;
};

/// Any reward for any price. One whose price the data leaves out costs nothing.
class Product final : public ProductBase<IReward, IPrice> {
public:
    static void Describe(TypeBuilder<Product>& type) {
        type.Base<ProductBase>().Namespace("Corvane.Meta.Runtime.Economic.Products");
    }

    Product() { _price = std::make_unique<Free>(); }
};

} // namespace fennick::meta
