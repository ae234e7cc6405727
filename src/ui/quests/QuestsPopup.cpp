/*
 * Starts the daily and weekly sections when the popup wakes, handing each its own timer key and
 * its quest set from the shared configuration.
 */
#include "ui/quests/QuestsPopup.h"

#include "engine/core/Errors.h"
#include "meta/quests/QuestsConfig.h"
#include "ui/quests/QuestsSection.h"

namespace fennick::ui {

void QuestsPopup::Describe(TypeBuilder<QuestsPopup>& type) {
    type.Namespace("Core.UI.Quests")
        .Base<Popup>()
        .Field("_dailySecton", &QuestsPopup::_dailySecton)
        .Field("_weeklySecton", &QuestsPopup::_weeklySecton);
}

void QuestsPopup::OnAwake() {
    const Asset<meta::QuestsConfig> config = meta::QuestsConfig::Instance();
    if (!config) {
        throw NullReferenceError("There is no quests configuration");
    }
    // Either section may be left out. The keys must differ, since each section builds its timer on
    // its own.
    if (_dailySecton) {
        _dailySecton->Init(std::string(PREFS_KEY_DAILY), config->DailyQuests);
    }
    if (_weeklySecton) {
        _weeklySecton->Init(std::string(PREFS_KEY_WEEKLY), config->WeeklyQuests);
    }
}

} // namespace fennick::ui
