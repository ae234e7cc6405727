#pragma once

#include "meta/shop/ShopItem.h"
#include "persistence/config/ObjectConfig.h"

#include <cstdint>

namespace fennick::ui {

/// The daily reward: how long a period lasts, and the item whose upgrade ladder holds the day rewards.
class StickyFactorConfig final : public persistence::ObjectConfig<StickyFactorConfig> {
public:
    static void Describe(TypeBuilder<StickyFactorConfig>& type);

    std::uint32_t DelayBetweenNextRewardInSeconds() const { return _delayBetweenNextRewardInSeconds; }
    Handle<meta::ShopItem> Rewards() const { return _rewards; }

private:
    std::uint32_t _delayBetweenNextRewardInSeconds = 86400;
    Asset<meta::ShopItem> _rewards;
};

} // namespace fennick::ui
