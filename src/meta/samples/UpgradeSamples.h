#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/ShopItem.h"
#include "meta/upgrades/SceneUpgrades.h"
#include "meta/upgrades/UpgradeContainer.h"
#include "meta/upgrades/UpgradeReward.h"

namespace fennick::meta {

/// An upgrade step that grants damage.
class UpgradeExample final : public UpgradeReward {
public:
    static void Describe(TypeBuilder<UpgradeExample>& type);

    int Damage = 0;
};

/// Follows a shop item's upgrade ladder and its own object's scene ladder, and logs each one's damage as it
/// changes.
class UsageUpgradeExample final : public Component {
public:
    static void Describe(TypeBuilder<UsageUpgradeExample>& type);

    void UpgradeScriptable();
    void UpgradeScene();
    void BuyScriptableUpgrade();

    Asset<ShopItem> ScriptableUpgrades;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void PrintScriptable(UpgradeExample* step);
    void PrintScene(UpgradeExample* step);

    Handle<SceneUpgrades> _sceneUpgrades;
    std::unique_ptr<UpgradeContainer<UpgradeExample>> _scriptableContainer;
    std::unique_ptr<UpgradeContainer<UpgradeExample>> _sceneContainer;
};

} // namespace fennick::meta
