#pragma once

#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/economic/rewards/Rewards.h"

namespace fennick::meta {

/// Sums what one currency gained during a game, less what was spent, for the reward at its end.
class InGameEarnedCurrency final : public Component {
public:
    static void Describe(TypeBuilder<InGameEarnedCurrency>& type);

    Asset<Currency> ObservedCurrency() const { return _observedCurrency; }

    /// What the game now running, or the one that ended last, earned. Throws without a currency.
    CurrencyReward GenerateReward() const;

    void ResetEarned() { _count = 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCountChanged(int different);

    Asset<Currency> _observedCurrency;
    int _count = 0;
    events::EventDisposal _eventDisposal;
};

} // namespace fennick::meta
