#pragma once

#include "engine/canvas/Text.h"
#include "engine/data/References.h"

namespace fennick::meta {
class RealTimeTimer;
}

namespace fennick::ui {

/// How long the quest set has left, as whole hours and minutes.
class QuestsSectionHeader final : public Component {
public:
    static void Describe(TypeBuilder<QuestsSectionHeader>& type);

    /// The flag is not read.
    void SectionUpdate(const meta::RealTimeTimer& timer, bool isAnyQuestReceived);

private:
    Handle<Text> _time;
    /// `{0}` is the total hours, `{1}` the minutes within the hour.
    std::string _sectionHeaderTextFormat = "{0}:{1}";
};

} // namespace fennick::ui
