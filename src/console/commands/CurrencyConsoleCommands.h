#pragma once

#include "console/core/CommandRegistry.h"
#include "meta/economic/currencies/Currency.h"

namespace fennick::console {

/// Reads a currency of `CurrencyConfig::UsedInGame` by its index there, or by its asset's name, case and all.
class CurrencyParser final : public CachedParser<Asset<meta::Currency>> {
public:
    std::string TypeName() const override { return "currency"; }

private:
    Asset<meta::Currency> ParseValue(std::string_view text) override;
};

/// Changes the counts of the currencies that the game uses.
class CurrencyConsoleCommands {
public:
    static constexpr std::string_view Prefix = "meta.currency.";

    CurrencyConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    static void AddCoins(Asset<meta::Currency> currency, int count);
    static void SetCoins(Asset<meta::Currency> currency, int value);
    static void AddCoins(int count);
    static void SetCoins(int value);
    static void PrintCurrencies();
};

} // namespace fennick::console
