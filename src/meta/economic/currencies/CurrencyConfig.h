#pragma once

#include "meta/economic/currencies/Currency.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::meta {

/// The currencies that the game uses, which the developer console lists, sets and adds to.
class CurrencyConfig final : public persistence::ObjectConfig<CurrencyConfig> {
public:
    static void Describe(TypeBuilder<CurrencyConfig>& type) {
        type.Namespace("Corvane.Meta.Runtime.Economic.Currencies").Field("UsedInGame", &CurrencyConfig::_usedInGame);
    }

    const std::vector<Asset<Currency>>& UsedInGame() const { return _usedInGame; }

private:
    std::vector<Asset<Currency>> _usedInGame;
};

} // namespace fennick::meta
