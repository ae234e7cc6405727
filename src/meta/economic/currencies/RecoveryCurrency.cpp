/*
 * Fills a currency to its maximum on the first frame, then runs an endless routine that adds an
 * amount and waits.
 */
#include "meta/economic/currencies/RecoveryCurrency.h"

#include "meta/economic/Amounts.h"

namespace fennick::meta {

void RecoveryCurrency::Describe(TypeBuilder<RecoveryCurrency>& type) {
    type.Field("_currency", &RecoveryCurrency::_currency)
        .Field("_recoveryValue", &RecoveryCurrency::_recoveryValue)
        .Field("_time", &RecoveryCurrency::_time);
}

void RecoveryCurrency::OnFirstFrame() {
    _currency->SetCount(_currency->MaxCount());
    StartRoutine(RecoverCurrency());
}

Routine RecoveryCurrency::RecoverCurrency() {
    // The first addition comes before the first wait; as the currency was just filled, the cap
    // absorbs it.
    while (true) {
        // The cap keeps a full currency where it is.
        _currency->SetCount(SaturatingAdd(_currency->Count(), _recoveryValue));
        co_await Seconds(_time);
    }
}

} // namespace fennick::meta
