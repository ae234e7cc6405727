#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/routines/Routine.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventKeys.h"
#include "meta/economic/prices/Prices.h"
#include "meta/shop/ShopItem.h"

namespace fennick::game {

class SkillEnumReward;

/// What a skill button tells the player at a glance.
enum class SkillLook {
    /// It can be tapped: its face in its own colour, and its glow on.
    Ready,
    /// A sweep over its face gives back the time still to wait, and the seconds are written on it.
    CoolingDown,
    /// Greyed, with the price in the colour of what cannot be paid.
    Unaffordable,
    /// Greyed while something else holds it, as the tutorial does.
    Locked,
};

/// A skill's button in the battle: it shows the price, buys the skill's item on a tap, stays locked for the
/// skill's cooldown, and can be pressed only while the player can pay. Its look follows suit.
class SkillButton : public Component {
public:
    static void Describe(TypeBuilder<SkillButton>& type);

    SkillLook Look() const;

    /// The tap: buys the skill unless it is cooling down, and then starts the cooldown.
    virtual void ActivateSkill();

    /// Ends the cooldown display and looks again at whether the player can pay.
    void ResetButton();

    bool IsInCooldown() const { return _inCooldown; }
    SkillEnumReward* Reward() const { return _reward; }
    meta::CurrencyPrice* Price() const { return _price; }

protected:
    /// The first frame's set-up.
    virtual void Start();

    void OnFirstFrame() final { Start(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged(int) { CheckButtonInteractable(); }
    void CheckButtonInteractable();
    bool CanPay() const;
    void ShowLook();
    Routine Cooldown();

    Asset<meta::Currency> _currency;
    Asset<meta::ShopItem> _shopItem;
    Handle<Text> _priceField;
    Handle<Text> _cooldownField;
    Handle<Button> _button;
    /// Takes the locked colour while the skill cannot be had; its own colour is the ready one.
    Handle<Image> _face;
    Color _lockedColor = {0.47f, 0.51f, 0.62f, 1};
    Color _priceColor = Color::White();
    Color _cannotPayColor = {1, 0.42f, 0.37f, 1};
    /// Faded while the seconds of a cooldown are written over it.
    Handle<Image> _icon;
    float _coolingIconAlpha = 0.3f;
    /// Filled with the share of the cooldown still to run.
    Handle<Image> _cooldownFill;
    /// Shown only while the button is ready.
    Handle<SceneObject> _readyGlow;
    Color _readyColor = Color::White();
    Color _iconColor = Color::White();
    bool _isStarted = false;
    /// Disabled, as the tutorial holds a button it does not teach, or hidden with the interface.
    bool _isHeld = false;
    SkillEnumReward* _reward = nullptr;
    meta::CurrencyPrice* _price = nullptr;
    events::EventDisposal _disposal;
    bool _inCooldown = false;
};

} // namespace fennick::game
