/*
 * Publishes currency counts to `VariableTracker` under a prefix plus a name. Enabling subscribes
 * one handler per entry, the first frame publishes the starting counts, each change publishes the
 * whole new count, and disabling unsubscribes.
 */
#include "meta/economic/currencies/CurrencyTracker.h"

#include "engine/core/Errors.h"
#include "persistence/analytics/VariableTracker.h"

namespace fennick::meta {

namespace {

constexpr std::string_view AnalyticsNamespace = "Core.Meta.Analytics";

meta::Currency& Tracked(const CurrencyTracker::Data& entry) {
    if (!entry.Currency) {
        throw NullReferenceError("A currency tracker has an entry without a currency");
    }
    return *entry.Currency;
}

} // namespace

void CurrencyTracker::Data::Describe(TypeBuilder<Data>& type) {
    type.Namespace(std::string(AnalyticsNamespace))
        .Field("Currency", &Data::Currency)
        .Field("isUseCustomName", &Data::isUseCustomName)
        .Field("name", &Data::name);
}

void CurrencyTracker::Describe(TypeBuilder<CurrencyTracker>& type) {
    type.Namespace(std::string(AnalyticsNamespace))
        .Field("KeyPrefix", &CurrencyTracker::_keyPrefix)
        .Field("Currencies", &CurrencyTracker::_currencies);
}

void CurrencyTracker::OnEnable() {
    _events.clear();
    for (std::size_t index = 0; index < _currencies.size(); ++index) {
        // Handler and entry share an index, which `OnDisable` relies on to pair them again, so
        // `_currencies` must not be reordered or shortened while enabled.
        CurrencyDifferentChange& handler =
            _events.emplace_back(this, [this, index](int) { TrackCurrency(_currencies[index]); });
        Tracked(_currencies[index]).CountChanged.Add(handler);
    }
}

void CurrencyTracker::OnFirstFrame() {
    for (const Data& entry : _currencies) {
        TrackCurrency(entry);
    }
}

void CurrencyTracker::OnDisable() {
    for (std::size_t index = 0; index < _events.size(); ++index) {
        // An entry without a currency makes `OnEnable` throw after its handler was stored but
        // before it was subscribed, so there is a handler here with nothing to remove it from.
        if (const Asset<meta::Currency>& currency = _currencies[index].Currency) {
            currency->CountChanged.Remove(_events[index]);
        }
    }
    _events.clear();
}

void CurrencyTracker::TrackCurrency(const Data& entry) const {
    meta::Currency& currency = Tracked(entry);
    const std::string& keyPart = entry.isUseCustomName ? entry.name : currency.Name();
    persistence::VariableTracker::UpdateValue(_keyPrefix + keyPart, currency.Count());
}

} // namespace fennick::meta
