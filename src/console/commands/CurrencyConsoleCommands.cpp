/*
 * Turns typed text into a currency and changes or lists the counts of those in
 * `CurrencyConfig::UsedInGame`. The parser, the commands for all currencies and the printed list
 * walk that same list, so its order decides what an index means.
 */
#include "console/commands/CurrencyConsoleCommands.h"

#include "console/core/Words.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "meta/economic/Amounts.h"
#include "meta/economic/currencies/CurrencyConfig.h"

#include <fmt/format.h>

namespace fennick::console {

using meta::Currency;
using meta::CurrencyConfig;

// A whole number is taken as an index and never tried as a name. With three currencies "2" gives
// the last one, while "3" throws even if a currency bears that name.
Asset<Currency> CurrencyParser::ParseValue(std::string_view text) {
    const std::vector<Asset<Currency>>& currencies = CurrencyConfig::Instance()->UsedInGame();
    if (const auto index = ReadInteger(text)) {
        if (*index < 0 || *index >= static_cast<int>(currencies.size())) {
            throw ArgumentError(fmt::format("there is no currency {}; there are {}", *index, currencies.size()));
        }
        return currencies[*index];
    }
    for (const Asset<Currency>& currency : currencies) {
        if (currency && currency->Name() == text) {
            return currency;
        }
    }
    throw ArgumentError(fmt::format("there is no currency named \"{}\"", text));
}

void CurrencyConsoleCommands::Declare(CommandGroup& commands) {
    // The parser is added for the argument type that "add" and "set" take. The casts choose
    // between overloads, whose bare names would be ambiguous.
    commands.Parser<Asset<Currency>>(std::make_unique<CurrencyParser>())
        .Command("add", static_cast<void (*)(Asset<Currency>, int)>(&AddCoins))
        .Command("set", static_cast<void (*)(Asset<Currency>, int)>(&SetCoins))
        .Command("all.add", static_cast<void (*)(int)>(&AddCoins))
        .Command("all.set", static_cast<void (*)(int)>(&SetCoins))
        .Command("printall", &PrintCurrencies);
}

void CurrencyConsoleCommands::AddCoins(Asset<Currency> currency, int count) {
    // A large sum is held at the limit of the type instead of overflowing.
    currency->SetCount(meta::SaturatingAdd(currency->Count(), count));
}

void CurrencyConsoleCommands::SetCoins(Asset<Currency> currency, int value) {
    currency->SetCount(value);
}

void CurrencyConsoleCommands::AddCoins(int count) {
    for (const Asset<Currency>& currency : CurrencyConfig::Instance()->UsedInGame()) {
        AddCoins(currency, count);
    }
}

void CurrencyConsoleCommands::SetCoins(int value) {
    for (const Asset<Currency>& currency : CurrencyConfig::Instance()->UsedInGame()) {
        SetCoins(currency, value);
    }
}

void CurrencyConsoleCommands::PrintCurrencies() {
    const std::vector<Asset<Currency>>& currencies = CurrencyConfig::Instance()->UsedInGame();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        // An empty slot is still printed, as "null", so that the numbers shown stay the ones
        // `ParseValue` accepts.
        Log::Info("{} : {}", i, currencies[i] ? currencies[i]->Name() : "null");
    }
}

} // namespace fennick::console
