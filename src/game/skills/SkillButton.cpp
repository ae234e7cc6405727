/*
 * Runs a skill's button through purchase, cooldown and look. A tap goes to ActivateSkill, which
 * buys the item and starts the Cooldown routine; that routine counts down and ends in ResetButton.
 * Changes of currency and of cooldown go through CheckButtonInteractable, which sets whether the
 * button can be pressed and then calls ShowLook. ShowLook paints from Look alone and the colours
 * that Start read from the images, so Start must have run first.
 */
#include "game/skills/SkillButton.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/math/Scalars.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/skills/SkillEnumReward.h"

#include <fmt/format.h>

namespace fennick::game {

void SkillButton::Describe(TypeBuilder<SkillButton>& type) {
    type.Field("_currency", &SkillButton::_currency)
        .Field("_shopItem", &SkillButton::_shopItem)
        .Field("_priceField", &SkillButton::_priceField)
        .Field("_cooldownField", &SkillButton::_cooldownField)
        .Field("_button", &SkillButton::_button)
        .Field("_face", &SkillButton::_face)
        .Field("_lockedColor", &SkillButton::_lockedColor)
        .Field("_priceColor", &SkillButton::_priceColor)
        .Field("_cannotPayColor", &SkillButton::_cannotPayColor)
        .Field("_icon", &SkillButton::_icon)
        .Field("_coolingIconAlpha", &SkillButton::_coolingIconAlpha)
        .Field("_cooldownFill", &SkillButton::_cooldownFill)
        .Field("_readyGlow", &SkillButton::_readyGlow)
        .Operation("ActivateSkill", &SkillButton::ActivateSkill)
        .Operation("ResetButton", &SkillButton::ResetButton);
}

void SkillButton::Start() {
    // The cast gives null for a price of another kind; CanPay then answers false and the button
    // cannot be pressed.
    _price = dynamic_cast<meta::CurrencyPrice*>(_shopItem->Price());
    _reward = dynamic_cast<SkillEnumReward*>(_shopItem->Reward());
    if (_price && _priceField) {
        _priceField->SetText(fmt::format("{}", _price->Count()));
    }
    _button->Clicked.Add({this, &SkillButton::ActivateSkill});
    // The images' own colours are read before the first repaint below, which may already overwrite
    // them with the locked or faded ones.
    if (_face) {
        _readyColor = _face->GetColor();
    }
    if (_icon) {
        _iconColor = _icon->GetColor();
    }
    // Set after the colours are read and before the first check, since ShowLook does nothing until
    // then. OnEnable can come earlier and would otherwise paint with the default white.
    _isStarted = true;
    CheckButtonInteractable();
    events::EventManager::Add(events::LevelEnum::LevelLoaded, {this, &SkillButton::ResetButton}).AddTo(_disposal);
}

void SkillButton::OnEnable() {
    if (_currency) {
        _currency->CountChanged.Add({this, &SkillButton::OnCurrencyChanged});
    }
    _isHeld = false;
    ShowLook();
}

void SkillButton::OnDisable() {
    if (_currency) {
        _currency->CountChanged.Remove({this, &SkillButton::OnCurrencyChanged});
    }
    // Set before the repaint, so that Look answers Locked whatever IsEnabled says at this moment.
    _isHeld = true;
    ShowLook();
}

void SkillButton::OnDestroy() {
    StopRoutines();
    _inCooldown = false;
    _disposal.Dispose();
}

void SkillButton::ActivateSkill() {
    // The cooldown is tested first, so a tap while it runs never reaches the purchase.
    if (!_inCooldown && _shopItem->TryBuy()) {
        StartRoutine(Cooldown());
    }
}

void SkillButton::ResetButton() {
    if (_cooldownField) {
        _cooldownField->SetEnabled(false);
    }
    _inCooldown = false;
    CheckButtonInteractable();
}

bool SkillButton::CanPay() const {
    // Before the first frame, and for an item not priced in a currency, there is nothing to pay with.
    return _price && _currency && _currency->Count() >= _price->Count();
}

void SkillButton::CheckButtonInteractable() {
    if (_button) {
        _button->SetInteractable(CanPay() && !_inCooldown);
    }
    ShowLook();
}

SkillLook SkillButton::Look() const {
    // The order decides which state wins: a held button is Locked even in a cooldown, and a
    // cooling one is CoolingDown even when the player could not pay for the next use.
    if (_isHeld || !IsEnabled()) {
        return SkillLook::Locked;
    }
    if (_inCooldown) {
        return SkillLook::CoolingDown;
    }
    return CanPay() ? SkillLook::Ready : SkillLook::Unaffordable;
}

void SkillButton::ShowLook() {
    if (!_isStarted || IsDoomed()) {
        return;
    }
    const SkillLook look = Look();
    if (_face) {
        const bool isGrey = look == SkillLook::Unaffordable || look == SkillLook::Locked;
        _face->SetColor(isGrey ? _lockedColor : _readyColor);
    }
    if (_priceField) {
        // The warning colour also shows during a cooldown if the money is short, but not on a
        // locked button.
        _priceField->SetColor(CanPay() || look == SkillLook::Locked ? _priceColor : _cannotPayColor);
    }
    if (_readyGlow) {
        _readyGlow->SetActive(look == SkillLook::Ready);
    }
    if (_cooldownFill) {
        _cooldownFill->SetEnabled(look == SkillLook::CoolingDown);
    }
    if (_icon) {
        // Worked out from the stored colour each time, so repeated repaints do not fade the icon
        // further: an alpha of 0.8 with a factor of 0.3 gives 0.24.
        _icon->SetColor(look == SkillLook::CoolingDown ? _iconColor.WithAlpha(_iconColor.a * _coolingIconAlpha)
                                                       : _iconColor);
    }
}

Routine SkillButton::Cooldown() {
    // Without a reward the total is 0, the loop is skipped and the button is reset at once.
    const float total = _reward ? _reward->CooldownTime() : 0;
    float remaining = total;
    if (_cooldownField) {
        _cooldownField->SetEnabled(true);
    }
    if (_cooldownFill) {
        _cooldownFill->SetFillAmount(1);
    }
    // The flag must be up before the check, which reads it to block the button and to show the
    // cooldown look.
    _inCooldown = true;
    CheckButtonInteractable();
    while (remaining > 0) {
        remaining -= Time::Get().Delta();
        if (_cooldownField) {
            // As a whole number, so that the last moments read 0 and never -0.
            _cooldownField->SetText(fmt::format("{}", static_cast<int>(RoundHalfEven(remaining))));
        }
        if (_cooldownFill) {
            // The total is above 0 whenever the loop runs, so the division holds. With 10 seconds
            // in all and 7.6 left, the text reads 8 and the fill is 0.76.
            _cooldownFill->SetFillAmount(remaining / total);
        }
        co_await NextFrame();
    }
    ResetButton();
}

} // namespace fennick::game
