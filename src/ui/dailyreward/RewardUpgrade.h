#pragma once

#include "meta/upgrades/UpgradeReward.h"

#include <memory>

namespace fennick::ui {

/// A rung of an upgrade ladder that pays a reward when it is bought, such as a day of the daily reward.
class RewardUpgrade final : public meta::UpgradeReward {
public:
    static void Describe(TypeBuilder<RewardUpgrade>& type);

    void TakeReward() override;

    /// What the rung pays; null for none.
    meta::IReward* Reward() const { return _reward.get(); }

private:
    std::unique_ptr<meta::IReward> _reward;
};

} // namespace fennick::ui
