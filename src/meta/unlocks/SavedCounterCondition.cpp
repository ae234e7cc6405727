#include "meta/unlocks/SavedCounterCondition.h"

#include "engine/core/Errors.h"
#include "persistence/saving/SaveManager.h"

#include <charconv>

namespace fennick::meta {

using persistence::SaveManager;

void SavedCounterCondition::Describe(TypeBuilder<SavedCounterCondition>& type) {
    type.Base<conditions::IUnlockCondition>()
        .Namespace("Core.Meta.Unlocks.Conditions")
        .Field("_prefsKey", &SavedCounterCondition::_prefsKey)
        .Field("RequiredCount", &SavedCounterCondition::_requiredCount);
}

double SavedCounterCondition::Counter() const {
    const std::string text = SaveManager::Load(_prefsKey, "0");
    double counter = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), counter);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DataError(fmt::format("{}: expected a number, not \"{}\"", _prefsKey, text));
    }
    return counter;
}

void SavedCounterCondition::SetCounter(double counter) {
    SaveManager::Save(_prefsKey, fmt::format("{}", counter));
}

} // namespace fennick::meta
