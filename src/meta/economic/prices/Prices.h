#pragma once

#include "meta/economic/currencies/Currency.h"
#include "meta/economic/prices/IPrice.h"

#include <memory>

namespace fennick::meta {

/// An amount of one currency. Paying more than is held lowers a saved currency to 0.
class CurrencyPrice final : public IPrice {
public:
    static void Describe(TypeBuilder<CurrencyPrice>& type);

    CurrencyPrice() = default;
    CurrencyPrice(Asset<Currency> currency, int count) : _currency(currency), _count(count) {}

    // Both throw when the currency is missing.
    bool IsCanBuy() const override;
    void Buy() override;

    Asset<Currency> GetCurrency() const { return _currency; }
    void SetCurrency(Asset<Currency> currency) { _currency = currency; }

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

private:
    Asset<Currency> _currency;
    int _count = 0;
};

/// Costs nothing.
class Free final : public IPrice {
public:
    static void Describe(TypeBuilder<Free>& type);

    bool IsCanBuy() const override { return true; }
    void Buy() override {}
};

/// Open once enough games were won; it takes nothing away.
class GameProgressionPrice final : public IPrice {
public:
    static void Describe(TypeBuilder<GameProgressionPrice>& type);

    bool IsCanBuy() const override;
    void Buy() override {}

private:
    int _requiresVictories = 4;
};

/// Several prices, all to be paid.
class MultiplePrice final : public IPrice {
public:
    static void Describe(TypeBuilder<MultiplePrice>& type);

    // Both throw at an empty place.
    bool IsCanBuy() const override;
    void Buy() override;

private:
    std::vector<std::unique_ptr<IPrice>> _prices;
};

} // namespace fennick::meta
