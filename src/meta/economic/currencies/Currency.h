#pragma once

#include "engine/core/Signal.h"
#include "engine/data/References.h"

#include <optional>

namespace fennick::inline engine {
class Sprite;
}

namespace fennick::meta {

/// Takes the new count minus the count before.
using CurrencyDifferentChange = Delegate<void(int different)>;

/// An amount that the player earns and spends, named by its asset. This kind keeps its count in the save, never
/// below 0.
class Currency : public DataAsset {
public:
    static void Describe(TypeBuilder<Currency>& type);

    virtual int Count() const;

    /// Raises `CountChanged` even when the count stays as it was.
    virtual void SetCount(int value);

    int StartCount() const { return _startCount; }
    Asset<Sprite> ShopIcon() const { return _shopIcon; }

    /// After every assignment of the count, with the difference that it made.
    Signal<int> CountChanged;

protected:
    std::string PrefsKey() const { return "Currency." + Name(); }

    void InvokeCountChangeEvent(int different) const;

private:
    int _startCount = 0;
    Asset<Sprite> _shopIcon;
};

/// A saved currency that never holds more than `MaxCount`.
class LimitedCurrency : public Currency {
public:
    static void Describe(TypeBuilder<LimitedCurrency>& type);

    int Count() const override;
    void SetCount(int value) override;

    int MaxCount() const { return _maxCount; }

private:
    int _maxCount = 0;
};

/// A currency kept in memory only: each run starts from the start count. It has no lower bound.
class RuntimeCurrency : public Currency {
public:
    static void Describe(TypeBuilder<RuntimeCurrency>& type);

    int Count() const override;
    void SetCount(int value) override;

private:
    mutable std::optional<int> _count;
};

/// A runtime currency that never holds more than `MaxCount`, such as charges that refill.
class LimitedRuntimeCurrency : public RuntimeCurrency {
public:
    static void Describe(TypeBuilder<LimitedRuntimeCurrency>& type);

    void SetCount(int value) override;

    int MaxCount() const { return _maxCount; }

private:
    int _maxCount = 0;
};

} // namespace fennick::meta
