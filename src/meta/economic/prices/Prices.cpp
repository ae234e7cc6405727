/*
 * Implements the ways to pay: an amount of currency, nothing, a number of wins, or a list of other
 * prices. A multiple price passes both the check and the payment on to its elements, which may be
 * multiple prices themselves.
 */
#include "meta/economic/prices/Prices.h"

#include "engine/core/Errors.h"
#include "meta/economic/Amounts.h"
#include "persistence/stats/PlayerStats.h"

namespace fennick::meta {

namespace {

constexpr std::string_view PricesNamespace = "Corvane.Meta.Runtime.Economic.Prices.DifferentTypes";

// Turns an empty list place into an error that names the cause, for both the check and the
// payment.
IPrice& Element(const std::unique_ptr<IPrice>& price) {
    if (!price) {
        throw NullReferenceError("A multiple price has an empty place");
    }
    return *price;
}

} // namespace

void CurrencyPrice::Describe(TypeBuilder<CurrencyPrice>& type) {
    type.Base<IPrice>()
        .Namespace(std::string(PricesNamespace))
        .Field("Currency", &CurrencyPrice::_currency)
        .Field("Count", &CurrencyPrice::_count);
}

bool CurrencyPrice::IsCanBuy() const {
    if (!_currency) {
        throw NullReferenceError("A currency price has no currency");
    }
    return _currency->Count() >= _count;
}

void CurrencyPrice::Buy() {
    if (!_currency) {
        throw NullReferenceError("A currency price has no currency");
    }
    // The subtraction saturates, so an extreme count cannot wrap around the integer range.
    _currency->SetCount(SaturatingSubtract(_currency->Count(), _count));
}

void Free::Describe(TypeBuilder<Free>& type) {
    type.Base<IPrice>().Namespace(std::string(PricesNamespace));
}

void GameProgressionPrice::Describe(TypeBuilder<GameProgressionPrice>& type) {
    type.Base<IPrice>()
        .Namespace(std::string(PricesNamespace))
        .Field("_requiresVictories", &GameProgressionPrice::_requiresVictories);
}

bool GameProgressionPrice::IsCanBuy() const {
    // The same as at least `_requiresVictories` wins: with 4, the test is wins > 3, so 3 wins fail
    // and 4 pass.
    return persistence::PlayerStats::WinsCount() > _requiresVictories - 1;
}

void MultiplePrice::Describe(TypeBuilder<MultiplePrice>& type) {
    type.Base<IPrice>().Namespace(std::string(PricesNamespace)).Field("_prices", &MultiplePrice::_prices);
}

bool MultiplePrice::IsCanBuy() const {
    // Stops at the first price that cannot be paid, so later places are not looked at. An empty
    // list counts as payable.
    return std::ranges::all_of(_prices, [](const auto& price) { return Element(price).IsCanBuy(); });
}

void MultiplePrice::Buy() {
    for (const std::unique_ptr<IPrice>& price : _prices) {
        Element(price).Buy();
    }
}

} // namespace fennick::meta
