#include "game/skills/SkillButton.h"

#include "engine/core/Time.h"
#include "engine/math/Scalars.h"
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
        .Operation("ActivateSkill", &SkillButton::ActivateSkill)
        .Operation("ResetButton", &SkillButton::ResetButton);
}

void SkillButton::Start() {
    _price = dynamic_cast<meta::CurrencyPrice*>(_shopItem->Price());
    _reward = dynamic_cast<SkillEnumReward*>(_shopItem->Reward());
    if (_price && _priceField) {
        _priceField->SetText(fmt::format("{}", _price->Count()));
    }
    _button->Clicked.Add({this, &SkillButton::ActivateSkill});
    CheckButtonInteractable();
    events::EventManager::Add(events::LevelEnum::LevelLoaded, {this, &SkillButton::ResetButton}).AddTo(_disposal);
}

void SkillButton::OnEnable() {
    if (_currency) {
        _currency->CountChanged.Add({this, &SkillButton::OnCurrencyChanged});
    }
}

void SkillButton::OnDisable() {
    if (_currency) {
        _currency->CountChanged.Remove({this, &SkillButton::OnCurrencyChanged});
    }
}

void SkillButton::OnDestroy() {
    StopRoutines();
    _inCooldown = false;
    _disposal.Dispose();
}

void SkillButton::ActivateSkill() {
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

void SkillButton::CheckButtonInteractable() {
    // Before the first frame, and for an item not priced in a currency, there is nothing to pay with.
    const bool canPay = _price && _currency && _currency->Count() >= _price->Count();
    if (_button) {
        _button->SetInteractable(canPay && !_inCooldown);
    }
}

Routine SkillButton::Cooldown() {
    float remaining = _reward ? _reward->CooldownTime() : 0;
    if (_cooldownField) {
        _cooldownField->SetEnabled(true);
    }
    _inCooldown = true;
    CheckButtonInteractable();
    while (remaining > 0) {
        remaining -= Time::Get().Delta();
        if (_cooldownField) {
            // As a whole number, so that the last moments read 0 and never -0.
            _cooldownField->SetText(fmt::format("{}", static_cast<int>(RoundHalfEven(remaining))));
        }
        co_await NextFrame();
    }
    ResetButton();
}

} // namespace fennick::game
