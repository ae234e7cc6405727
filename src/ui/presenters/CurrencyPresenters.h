#pragma once

#include "meta/economic/currencies/Currency.h"
#include "ui/views/Counters.h"
#include "ui/views/FloatViews.h"

namespace fennick::ui {

/// Keeps a view in step with a currency's count while it is enabled.
class CurrencyPresenterBase : public Component {
public:
    static void Describe(TypeBuilder<CurrencyPresenterBase>& type);

    Asset<meta::Currency> ObservableCurrency() const { return _observableCurrency; }

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();

    /// With the count as it now stands.
    virtual void OnCurrencyCountChanged(int count) = 0;

private:
    /// The currency tells the difference; the view wants the count.
    void OnCountChanged(int) { OnCurrencyCountChanged(_observableCurrency->Count()); }

    Asset<meta::Currency> _observableCurrency;
};

/// A counter of the count: set at once when enabled, counting on each change.
class CurrencyCounterPresenter final : public CurrencyPresenterBase {
public:
    static void Describe(TypeBuilder<CurrencyCounterPresenter>& type);

private:
    void OnEnable() override;
    void OnCurrencyCountChanged(int count) override;

    Handle<CounterViewBase> _counter;
};

/// A fraction view of the count over the currency's start count.
class CurrencyProgressPresenter final : public CurrencyPresenterBase {
public:
    static void Describe(TypeBuilder<CurrencyProgressPresenter>& type);

    void Show();
    void Hide();
    void OnGameStarted();

private:
    void OnFirstFrame() override { Refresh(); }
    void OnCurrencyCountChanged(int) override { Refresh(); }
    void Refresh();

    Handle<FloatView> _progressVisualizer;
};

} // namespace fennick::ui
