#include "meta/economic/currencies/InGameEarnedCurrency.h"

#include "engine/core/Errors.h"
#include "events/channel/EventManager.h"
#include "meta/economic/Amounts.h"

namespace fennick::meta {

using events::EventManager;
using events::GameStatesEM;

void InGameEarnedCurrency::Describe(TypeBuilder<InGameEarnedCurrency>& type) {
    type.Namespace("Core.Game").Field("ObservedCurrency", &InGameEarnedCurrency::_observedCurrency);
}

CurrencyReward InGameEarnedCurrency::GenerateReward() const {
    if (!_observedCurrency) {
        throw NullReferenceError("InGameEarnedCurrency observes no currency");
    }
    return {_observedCurrency, _count};
}

void InGameEarnedCurrency::OnEnable() {
    _observedCurrency->CountChanged.Add({this, &InGameEarnedCurrency::OnCountChanged});
    // The win flow ends the game before it asks for the reward, so the sum starts over when the next game starts.
    EventManager::Add(GameStatesEM::StartGame, {this, &InGameEarnedCurrency::ResetEarned}).AddTo(_eventDisposal);
}

void InGameEarnedCurrency::OnDisable() {
    if (_observedCurrency) {
        _observedCurrency->CountChanged.Remove({this, &InGameEarnedCurrency::OnCountChanged});
    }
    _eventDisposal.Dispose();
}

void InGameEarnedCurrency::OnCountChanged(int different) {
    _count = SaturatingAdd(_count, different);
}

} // namespace fennick::meta
