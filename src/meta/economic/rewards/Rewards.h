#pragma once

#include "events/gameevents/GameEvent.h"
#include "meta/economic/currencies/Currency.h"
#include "meta/economic/rewards/IReward.h"

#include <memory>

namespace fennick::meta {

/// Adds an amount to a currency.
class CurrencyReward final : public IReward {
public:
    static void Describe(TypeBuilder<CurrencyReward>& type);

    CurrencyReward() = default;
    CurrencyReward(Asset<Currency> currency, int count) : _currency(currency), _count(count) {}

    /// Throws when the currency is missing.
    void TakeReward() override;

    Asset<Currency> GetCurrency() const { return _currency; }
    void SetCurrency(Asset<Currency> currency) { _currency = currency; }

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

private:
    Asset<Currency> _currency;
    int _count = 0;
};

/// Several rewards at once, given in order.
class ChestReward final : public IReward {
public:
    static void Describe(TypeBuilder<ChestReward>& type);

    /// Throws at an empty place, after giving what came before it.
    void TakeReward() override;

    std::vector<std::unique_ptr<IReward>> Rewards;
};

/// Raises a key on the event channel, without an argument.
class CustomEventReward final : public IReward {
public:
    static void Describe(TypeBuilder<CustomEventReward>& type);

    void TakeReward() override;

private:
    std::string _eventKey;
};

/// Raises a channel asset without a value. Throws when there is none.
class VoidEventReward final : public IReward {
public:
    static void Describe(TypeBuilder<VoidEventReward>& type);

    void TakeReward() override;

private:
    Asset<events::VoidEvent> _event;
};

/// Raises a channel asset with the number that the asset holds. Throws when there is none.
class IntEventReward final : public IReward {
public:
    static void Describe(TypeBuilder<IntEventReward>& type);

    void TakeReward() override;

private:
    Asset<events::IntEvent> _event;
};

} // namespace fennick::meta
