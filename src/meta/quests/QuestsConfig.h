#pragma once

#include "meta/quests/Quest.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::meta {

/// The daily and weekly quest sets, how often the quests are ticked and where the quest assets lie.
class QuestsConfig final : public persistence::ObjectConfig<QuestsConfig> {
public:
    /// One quest set: its pool, its refresh period and how many quests a refresh hands out.
    struct QuestsTypeInfo {
        static void Describe(TypeBuilder<QuestsTypeInfo>& type);

        std::vector<Asset<Quest>> Quests;
        std::uint32_t RefusedTimeSeconds = 86400;
        std::uint32_t AddedQuestCount = 0;
    };

    static void Describe(TypeBuilder<QuestsConfig>& type);

    QuestsTypeInfo DailyQuests;
    QuestsTypeInfo WeeklyQuests;

    /// Seconds between ticks.
    float UpdateQuestsTime = 0.9f;

    /// The resource folder of the quest assets, each under its asset name.
    std::string ScriptablesResourcesPath = "Quests";
};

} // namespace fennick::meta
