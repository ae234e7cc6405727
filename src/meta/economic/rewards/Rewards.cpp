/*
 * Implements the rewards: currency, a chest of other rewards, and three kinds of event. Each acts
 * at once when taken and keeps no record of it, so taking the same reward again repeats its
 * effect. Missing currencies, events and chest elements are reported as errors before they are
 * used.
 */
#include "meta/economic/rewards/Rewards.h"

#include "engine/core/Errors.h"
#include "events/channel/EventManager.h"
#include "meta/economic/Amounts.h"

namespace fennick::meta {

namespace {

constexpr std::string_view RewardsNamespace = "Corvane.Meta.Runtime.Economic.Rewards.DifferentTypes";

} // namespace

void CurrencyReward::Describe(TypeBuilder<CurrencyReward>& type) {
    // The name's first letter is a Cyrillic Es, as the game's data has always spelt it.
    type.Base<IReward>()
        .Namespace(std::string(RewardsNamespace))
        .Field("\u0421urrency", &CurrencyReward::_currency)
        .Field("Count", &CurrencyReward::_count);
}

void CurrencyReward::TakeReward() {
    if (!_currency) {
        throw NullReferenceError("A currency reward has no currency");
    }
    // Saturates rather than wraps, so a large reward on a nearly full integer count cannot turn it
    // negative.
    _currency->SetCount(SaturatingAdd(_currency->Count(), _count));
}

void ChestReward::Describe(TypeBuilder<ChestReward>& type) {
    // Registered under its own namespace rather than the shared `RewardsNamespace` of the other
    // rewards.
    type.Base<IReward>().Namespace("Core.Meta.Economic.Rewards").Field("Rewards", &ChestReward::Rewards);
}

void ChestReward::TakeReward() {
    // Elements can be chests too, in which case this recurses and finishes the inner chest before
    // the next element. An empty list gives nothing.
    for (const std::unique_ptr<IReward>& reward : Rewards) {
        if (!reward) {
            throw NullReferenceError("A chest reward has an empty place");
        }
        reward->TakeReward();
    }
}

void CustomEventReward::Describe(TypeBuilder<CustomEventReward>& type) {
    type.Base<IReward>().Namespace(std::string(RewardsNamespace)).Field("_eventKey", &CustomEventReward::_eventKey);
}

void CustomEventReward::TakeReward() {
    events::EventManager::Invoke(_eventKey);
}

void VoidEventReward::Describe(TypeBuilder<VoidEventReward>& type) {
    type.Base<IReward>().Namespace(std::string(RewardsNamespace)).Field("_event", &VoidEventReward::_event);
}

void VoidEventReward::TakeReward() {
    if (!_event) {
        throw NullReferenceError("A void event reward has no event");
    }
    _event->Invoke();
}

void IntEventReward::Describe(TypeBuilder<IntEventReward>& type) {
    type.Base<IReward>().Namespace(std::string(RewardsNamespace)).Field("_event", &IntEventReward::_event);
}

void IntEventReward::TakeReward() {
    if (!_event) {
        throw NullReferenceError("An int event reward has no event");
    }
    // Passes no number here, because the value comes from the event asset and not from the reward.
    _event->Invoke();
}

} // namespace fennick::meta
