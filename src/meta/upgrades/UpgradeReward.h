#pragma once

#include "meta/economic/products/Product.h"
#include "meta/economic/rewards/IReward.h"

namespace fennick::meta {

/// One level of an upgrade: the values that it grants. Taking it as a reward does nothing of itself.
class UpgradeReward : public IReward {
public:
    static void Describe(TypeBuilder<UpgradeReward>& type) {
        type.Base<IReward>().Namespace("Corvane.Meta.Runtime.Upgrades").Abstract();
    }

    void TakeReward() override {}
};

/// One rung of a shop item's upgrade ladder.
class UpgradableProduct final : public ProductBase<UpgradeReward, IPrice> {
public:
    static void Describe(TypeBuilder<UpgradableProduct>& type) {
        type.Base<ProductBase>().Namespace("Corvane.Meta.Runtime.Upgrades");
    }
};

} // namespace fennick::meta
