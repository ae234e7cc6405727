#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "meta/economic/currencies/Currency.h"

namespace fennick::meta {

/// Fills a capped runtime currency at the start, and then gives back an amount each period, such as one charge
/// every ten seconds.
class RecoveryCurrency final : public Component {
public:
    static void Describe(TypeBuilder<RecoveryCurrency>& type);

private:
    void OnFirstFrame() override;
    Routine RecoverCurrency();

    Asset<LimitedRuntimeCurrency> _currency;
    int _recoveryValue = 1;
    float _time = 1;
};

} // namespace fennick::meta
