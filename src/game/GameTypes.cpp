#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/skills/LimitedSkillButton.h"
#include "game/skills/SkillButton.h"
#include "game/skills/SkillEnumReward.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types) {
    // Skills and defenders.
    types.Add<SkillEnumReward, SkillButton, LimitedSkillButton>();
}

} // namespace fennick::game
