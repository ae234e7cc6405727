/*
 * Keeps the counter as text under the key and caches nothing, so each check or step of the
 * condition reads the saved number anew, with "0" as the fallback text.
 */
#include "meta/unlocks/SavedCounterCondition.h"

#include "persistence/stats/SavedNumber.h"

namespace fennick::meta {

void SavedCounterCondition::Describe(TypeBuilder<SavedCounterCondition>& type) {
    type.Base<conditions::IUnlockCondition>()
        .Namespace("Core.Meta.Unlocks.Conditions")
        .Field("_prefsKey", &SavedCounterCondition::_prefsKey)
        .Field("RequiredCount", &SavedCounterCondition::_requiredCount);
}

double SavedCounterCondition::Counter() const {
    return persistence::LoadNumberFromText(_prefsKey, "0");
}

void SavedCounterCondition::SetCounter(double counter) {
    persistence::SaveNumberAsText(_prefsKey, counter);
}

} // namespace fennick::meta
