/*
 * Writes a timer's remaining time into the section's text. It is worked out anew on each call, so
 * the text stands still between calls.
 */
#include "ui/quests/QuestsSectionHeader.h"

#include "meta/quests/RealTimeTimer.h"

#include <fmt/format.h>

namespace fennick::ui {

void QuestsSectionHeader::Describe(TypeBuilder<QuestsSectionHeader>& type) {
    type.Namespace("Core.Meta.Quests")
        .Field("_time", &QuestsSectionHeader::_time)
        .Field("_sectionHeaderTextFormat", &QuestsSectionHeader::_sectionHeaderTextFormat);
}

void QuestsSectionHeader::SectionUpdate(const meta::RealTimeTimer& timer, bool /*isAnyQuestReceived*/) {
    const Clock::Ticks remaining = timer.RemainingTime();
    // Hours are not cut into days, and the minutes are what is left over: 90,060 seconds give 25
    // hours and 1 minute, shown as "25:1" by the default format.
    const auto hours = std::chrono::floor<std::chrono::hours>(remaining);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining).count() % 60;
    if (!_time) {
        return;
    }
    try {
        _time->SetText(fmt::format(fmt::runtime(_sectionHeaderTextFormat), hours.count(), minutes));
    } catch (const fmt::format_error&) {
        _time->SetText(_sectionHeaderTextFormat);
    }
}

} // namespace fennick::ui
