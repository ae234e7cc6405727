/*
 * Ties views to a currency's count. The base listens to the currency while enabled and hands the
 * new count to its subclass on each change. The counter presenter sends it on to a counter view,
 * while the progress presenter ignores the number passed and works out count over start count
 * afresh.
 */
#include "ui/presenters/CurrencyPresenters.h"

namespace fennick::ui {

void CurrencyPresenterBase::Describe(TypeBuilder<CurrencyPresenterBase>& type) {
    type.Abstract().Field("ObservableCurrency", &CurrencyPresenterBase::_observableCurrency);
}

void CurrencyPresenterBase::Subscribe() {
    _observableCurrency->CountChanged.Add({this, &CurrencyPresenterBase::OnCountChanged});
}

void CurrencyPresenterBase::Unsubscribe() {
    // Has to name the same object and method as the add above, or the listener would stay on the
    // currency after disabling.
    _observableCurrency->CountChanged.Remove({this, &CurrencyPresenterBase::OnCountChanged});
}

void CurrencyCounterPresenter::Describe(TypeBuilder<CurrencyCounterPresenter>& type) {
    type.Base<CurrencyPresenterBase>().Field("_counter", &CurrencyCounterPresenter::_counter);
}

void CurrencyCounterPresenter::OnEnable() {
    CurrencyPresenterBase::OnEnable();
    // Changes made while disabled were not heard, so the view is brought up to date here in one
    // step; later changes go through UpdateValue.
    _counter->UpdateValueInstantly(ObservableCurrency()->Count());
}

void CurrencyCounterPresenter::OnCurrencyCountChanged(int count) {
    _counter->UpdateValue(count);
}

void CurrencyProgressPresenter::Describe(TypeBuilder<CurrencyProgressPresenter>& type) {
    type.Base<CurrencyPresenterBase>()
        .Field("_progressVisualizer", &CurrencyProgressPresenter::_progressVisualizer)
        .Operation("Show", &CurrencyProgressPresenter::Show)
        .Operation("Hide", &CurrencyProgressPresenter::Hide)
        .Operation("OnGameStarted", &CurrencyProgressPresenter::OnGameStarted);
}

void CurrencyProgressPresenter::Show() {
    _progressVisualizer->Enable();
}

void CurrencyProgressPresenter::Hide() {
    // Only the view is switched off; the presenter's own subscription is left as it is.
    _progressVisualizer->Disable();
}

void CurrencyProgressPresenter::OnGameStarted() {
    Show();
    Refresh();
}

void CurrencyProgressPresenter::Refresh() {
    // A count of 5 from a start of 20 gives 0.25. Nothing here limits the result, so 30 from 20
    // gives 1.5.
    const int count = ObservableCurrency()->Count();
    const int start = ObservableCurrency()->StartCount();
    // Nothing out of nothing is an empty bar, not a fraction that is no number.
    const float fraction = count == 0 && start == 0 ? 0 : static_cast<float>(count) / static_cast<float>(start);
    _progressVisualizer->SetValue(fraction);
}

} // namespace fennick::ui
