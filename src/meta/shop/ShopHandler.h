#pragma once

#include "meta/shop/ShopItem.h"

namespace fennick::meta {

/// Buys a shop item with the feel of a purchase: a light buzz, while vibration is on, and a sound, only when it was
/// bought.
class ShopHandler {
public:
    ShopHandler() = delete;

    static bool TryBuy(ShopItem& item);
};

} // namespace fennick::meta
