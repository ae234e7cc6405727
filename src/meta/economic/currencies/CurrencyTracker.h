#pragma once

#include "engine/scene/Component.h"
#include "meta/economic/currencies/Currency.h"

namespace fennick::meta {

/// Copies the counts of currencies into tracked variables, on the first frame and after each change.
class CurrencyTracker final : public Component {
public:
    /// A tracked currency, under its asset's name or a name of its own.
    struct Data {
        static void Describe(TypeBuilder<Data>& type);

        Asset<meta::Currency> Currency;
        bool isUseCustomName = false;
        std::string name;
    };

    static void Describe(TypeBuilder<CurrencyTracker>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void TrackCurrency(const Data& entry) const;

    std::string _keyPrefix;
    std::vector<Data> _currencies;
    std::vector<CurrencyDifferentChange> _events;
};

} // namespace fennick::meta
