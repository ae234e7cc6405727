/*
 * Turns a purchase into an event: TakeReward raises the key held in _eventAction and leaves the
 * skill's work to whatever listens for that key.
 */
#include "game/skills/SkillEnumReward.h"

#include "events/channel/EventManager.h"

namespace fennick::game {

void SkillEnumReward::Describe(TypeBuilder<SkillEnumReward>& type) {
    type.Base<meta::IReward>()
        .Field("_cooldownTime", &SkillEnumReward::_cooldownTime)
        .Field("_max", &SkillEnumReward::_max)
        .Field("_damage", &SkillEnumReward::_damage)
        .Field("_eventAction", &SkillEnumReward::_eventAction);
}

void SkillEnumReward::TakeReward() {
    events::EventManager::Invoke(_eventAction);
}

} // namespace fennick::game
