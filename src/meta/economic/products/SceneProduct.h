#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "meta/economic/products/Product.h"

namespace fennick::meta {

/// One product for scene logic, whose buttons call `CanBuy` and `Buy`.
class SceneProduct final : public Component {
public:
    struct ProductEvents {
        static void Describe(TypeBuilder<ProductEvents>& type);

        WiredEvent<> Buy;
        WiredEvent<> CannotBuy;
        WiredEvent<> CanBuy;
    };

    static void Describe(TypeBuilder<SceneProduct>& type);

    /// Raises `CanBuy` or `CannotBuy` with the answer.
    bool CanBuy();

    /// Does nothing, and raises nothing, when the price cannot be paid. Without a price it is given for nothing.
    void Buy();

    meta::Product& GetProduct() { return _product; }
    const ProductEvents& Events() const { return _events; }

private:
    meta::Product _product;
    ProductEvents _events;
};

} // namespace fennick::meta
