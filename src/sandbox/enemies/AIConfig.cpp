/*
 * Registers the enemy tunables with the type description, each under the name of its member.
 */
#include "sandbox/enemies/AIConfig.h"

#include "engine/data/References.h"

namespace fennick::sandbox {

void AIConfig::Describe(TypeBuilder<AIConfig>& type) {
    // Members with `Milisecond` or `Miliceconds` in their names are described as whole
    // milliseconds, while their getters give seconds: 1500 in `_disposeTimeInMilisecond` comes out
    // of `DisposeTime` as 1.5. `_corpseTime` passes through unconverted.
    type.Field("updatePathTime", &AIConfig::updatePathTime)
        .Field("_nextPathToleraste", &AIConfig::_nextPathToleraste)
        .Field("_bloodTemplate", &AIConfig::_bloodTemplate)
        .Field("_distanceToAttack", &AIConfig::_distanceToAttack)
        .Field("_delayBetweenAttacksImMiliceconds", &AIConfig::_delayBetweenAttacksImMiliceconds)
        .Field("_rangeEnemySpell", &AIConfig::_rangeEnemySpell)
        .Field("_deathMaterial", &AIConfig::_deathMaterial)
        .Field("_corpseTime", &AIConfig::_corpseTime)
        .Field("_disposeYPoint", &AIConfig::_disposeYPoint)
        .Field("_minVelocity", &AIConfig::_minVelocity)
        .Field("_disposeTimeInMilisecond", &AIConfig::_disposeTimeInMilisecond)
        .Field("_startSkillVFXDelayInMilisecond", &AIConfig::_startSkillVFXDelayInMilisecond);
}

} // namespace fennick::sandbox
