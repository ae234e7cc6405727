#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/routines/Routine.h"
#include "meta/upgrades/InfinityUpgradesAsset.h"

namespace fennick::ui {

/// Fills a limited currency to its maximum on a tap, then goes away for a while. No advertisement is shown.
class AdsButton final : public Component {
public:
    static void Describe(TypeBuilder<AdsButton>& type);

    void ShowAds();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Routine Cooldown();

    Handle<Button> _button;
    /// Seconds of game time.
    float _cooldown = 0;
    Asset<meta::LimitedRuntimeCurrency> _currency;
};

/// Buys the next level of an endless upgrade, and shows its price.
class UpgradeButton final : public Component {
public:
    static void Describe(TypeBuilder<UpgradeButton>& type);

    /// Buys without asking: the button can be pressed only while the level can be paid for.
    void TryBuy();

private:
    void OnFirstFrame() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;
    void OnCountChanged(int) { Refresh(); }
    void Refresh();

    Asset<meta::Currency> _currency;
    Asset<meta::InfinityUpgradesAsset> _upgradesAsset;
    Handle<Button> _button;
    Handle<Text> _costText;
};

/// Plays an effect again on each level-up of any of its upgrades.
class UpgradeEffect final : public Component {
public:
    static void Describe(TypeBuilder<UpgradeEffect>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnUpgraded(meta::UpgradeReward*);

    Handle<SceneObject> _effect;
    std::vector<Asset<meta::InfinityUpgradesAsset>> _upgradesAssets;
};

/// An endless upgrade's level and the percentage that it gives, with an animation on each level-up.
class UpgradeLabel final : public Component {
public:
    static void Describe(TypeBuilder<UpgradeLabel>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnUpgraded(meta::UpgradeReward* upgrade);
    void Show(meta::UpgradeReward* upgrade);
    Routine PlayEffect();

    Asset<meta::InfinityUpgradesAsset> _upgradesAsset;
    Handle<Text> _lvlField;
    Handle<Text> _boostField;
    /// On an object of its own, which is shown only while it plays.
    Handle<ClipPlayer> _animation;
    float _clipLength = 0;
};

} // namespace fennick::ui
