/*
 * Holds currency counts, in the save or in memory, and announces the difference at each
 * assignment. The limited kinds cap the value and hand it to their base's `SetCount`, which stores
 * and announces it.
 */
#include "meta/economic/currencies/Currency.h"

#include "engine/canvas/Sprite.h"
#include "meta/economic/Amounts.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

namespace {

constexpr std::string_view CurrenciesNamespace = "Corvane.Meta.Runtime.Economic.Currencies";

} // namespace

void Currency::Describe(TypeBuilder<Currency>& type) {
    type.Namespace(std::string(CurrenciesNamespace))
        .Field("StartCount", &Currency::_startCount)
        .Field("ShopIcon", &Currency::_shopIcon);
}

int Currency::Count() const {
    // The store is outside input: what no `SetCount` could have saved reads as the nearest count it could have.
    return std::max(SaveManager::Load(PrefsKey(), _startCount), 0);
}

void Currency::SetCount(int value) {
    // Read before saving, since `Count` reads the store. From 5, `SetCount(-3)` saves 0 and
    // announces -5. The call is virtual, so a limited currency's old count comes back already
    // capped.
    const int old = Count();
    const int stored = std::max(value, 0);
    SaveManager::Save(PrefsKey(), stored);
    InvokeCountChangeEvent(SaturatingSubtract(stored, old));
}

void Currency::InvokeCountChangeEvent(int different) const {
    if (CountChanged.HasListeners()) {
        CountChanged.Invoke(different);
    }
}

void LimitedCurrency::Describe(TypeBuilder<LimitedCurrency>& type) {
    type.Base<Currency>().Namespace(std::string(CurrenciesNamespace)).Field("MaxCount", &LimitedCurrency::_maxCount);
}

int LimitedCurrency::Count() const {
    // Capped on reading too, because the save or the start count may exceed the cap: a stored 120
    // with a cap of 100 reads as 100.
    return std::min(Currency::Count(), _maxCount);
}

void LimitedCurrency::SetCount(int value) {
    Currency::SetCount(std::min(value, _maxCount));
}

void RuntimeCurrency::Describe(TypeBuilder<RuntimeCurrency>& type) {
    type.Base<Currency>().Namespace(std::string(CurrenciesNamespace));
}

int RuntimeCurrency::Count() const {
    if (!_count) {
        _count = StartCount();
    }
    return *_count;
}

void RuntimeCurrency::SetCount(int value) {
    const int old = Count();
    _count = value;
    // Counts here may be negative, so the difference can leave the range of `int`: going from -10
    // to 2147483647 is announced as 2147483647.
    InvokeCountChangeEvent(SaturatingSubtract(value, old));
}

void LimitedRuntimeCurrency::Describe(TypeBuilder<LimitedRuntimeCurrency>& type) {
    type.Base<RuntimeCurrency>().Field("MaxCount", &LimitedRuntimeCurrency::_maxCount);
}

void LimitedRuntimeCurrency::SetCount(int value) {
    RuntimeCurrency::SetCount(std::min(value, _maxCount));
}

} // namespace fennick::meta
