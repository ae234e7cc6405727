/*
 * Lets scene logic ask about and buy one product, and reports the outcome through wired events.
 * `CanBuy` only asks and raises an event for either answer, while `Buy` makes its own check and
 * needs no earlier call.
 */
#include "meta/economic/products/SceneProduct.h"

namespace fennick::meta {

void SceneProduct::ProductEvents::Describe(TypeBuilder<ProductEvents>& type) {
    type.Namespace("Corvane.Meta.Runtime.Economic.Products")
        .Field("Buy", &ProductEvents::Buy)
        .Field("CannotBuy", &ProductEvents::CannotBuy)
        .Field("CanBuy", &ProductEvents::CanBuy);
}

void SceneProduct::Describe(TypeBuilder<SceneProduct>& type) {
    type.Namespace("Corvane.Meta.Runtime.Economic.Products")
        .Field("Product", &SceneProduct::_product)
        .Field("Events", &SceneProduct::_events)
        .Operation("CanBuy", &SceneProduct::CanBuy)
        .Operation("Buy", &SceneProduct::Buy);
}

bool SceneProduct::CanBuy() {
    if (_product.CanBuy()) {
        _events.CanBuy.Invoke();
        return true;
    }
    _events.CannotBuy.Invoke();
    return false;
}

void SceneProduct::Buy() {
    IPrice* price = _product.Price();
    if (price && !price->IsCanBuy()) {
        return;
    }
    if (price) {
        price->Buy();
    }
    if (IReward* reward = _product.Reward()) {
        reward->TakeReward();
    }
    // Raised last, so listeners find the price paid and the reward already given; it is raised
    // without a reward too.
    _events.Buy.Invoke();
}

} // namespace fennick::meta
