#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/routines/Routine.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventKeys.h"
#include "meta/economic/prices/Prices.h"
#include "meta/shop/ShopItem.h"

namespace fennick::game {

class SkillEnumReward;

/// A skill's button in the battle: it shows the price, buys the skill's item on a tap, stays locked for the
/// skill's cooldown, and can be pressed only while the player can pay.
class SkillButton : public Component {
public:
    static void Describe(TypeBuilder<SkillButton>& type);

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
    Routine Cooldown();

    Asset<meta::Currency> _currency;
    Asset<meta::ShopItem> _shopItem;
    Handle<Text> _priceField;
    Handle<Text> _cooldownField;
    Handle<Button> _button;
    SkillEnumReward* _reward = nullptr;
    meta::CurrencyPrice* _price = nullptr;
    events::EventDisposal _disposal;
    bool _inCooldown = false;
};

} // namespace fennick::game
