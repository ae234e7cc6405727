/*
 * Registers the quest configuration and its nested quest set with the type builder, binding each
 * field name to its member.
 */
#include "meta/quests/QuestsConfig.h"

#include "persistence/config/ConfigAttributes.h"

namespace fennick::meta {

namespace {

constexpr std::string_view ConfigNamespace = "Corvane.Modules.Meta.Runtime.Quests.Configuration";

} // namespace

// The daily and weekly sets share this type, so a field added here appears in both.
void QuestsConfig::QuestsTypeInfo::Describe(TypeBuilder<QuestsTypeInfo>& type) {
    type.Namespace(std::string(ConfigNamespace))
        .Field("Quests", &QuestsTypeInfo::Quests)
        .Field("RefusedTimeSeconds", &QuestsTypeInfo::RefusedTimeSeconds)
        .Field("AddedQuestCount", &QuestsTypeInfo::AddedQuestCount);
}

// A member not listed here stays unknown to the type description and keeps its default from the
// header.
void QuestsConfig::Describe(TypeBuilder<QuestsConfig>& type) {
    type.Namespace(std::string(ConfigNamespace))
        .Attribute(persistence::ConfigGroupAttribute("Meta"))
        .Field("DailyQuests", &QuestsConfig::DailyQuests)
        .Field("WeeklyQuests", &QuestsConfig::WeeklyQuests)
        .Field("UpdateQuestsTime", &QuestsConfig::UpdateQuestsTime)
        .Field("ScriptablesResourcesPath", &QuestsConfig::ScriptablesResourcesPath);
}

} // namespace fennick::meta
