#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "persistence/config/ObjectConfig.h"
#include "sandbox/spells/SpellData.h"

namespace fennick::sandbox {

/// Tunables shared by every enemy: how corpses lie, sink and go, and what ranged enemies carry.
class AIConfig final : public persistence::ObjectConfig<AIConfig> {
public:
    static void Describe(TypeBuilder<AIConfig>& type);

    // These five are kept for the data and the console; the followers and melee attackers go by their own fields.
    float UpdatePathTime() const { return updatePathTime; }
    float NextPathToleraste() const { return _nextPathToleraste; }
    const Asset<Template>& BloodTemplate() const { return _bloodTemplate; }
    float DistanceToAttack() const { return _distanceToAttack; }
    float DelayBetweenAttacks() const { return static_cast<float>(_delayBetweenAttacksImMiliceconds) / 1000; }

    /// The spell whose weapon ranged enemies carry; without a data record, there is none.
    const SpellData& RangeEnemySpell() const { return _rangeEnemySpell; }

    /// Given to a dead enemy's renderer.
    const Asset<Material>& DeathMaterial() const { return _deathMaterial; }

    /// How long a corpse lies before it sinks or is removed.
    float CorpseTime() const { return _corpseTime; }

    /// The world height a corpse sinks to.
    float DisposeYPoint() const { return _disposeYPoint; }

    /// The ragdoll speed under which a corpse counts as settled.
    float MINVelocity() const { return _minVelocity; }

    /// Seconds of the sinking.
    float DisposeTime() const { return static_cast<float>(_disposeTimeInMilisecond) / 1000; }
    float StartSkillVFXDelay() const { return static_cast<float>(_startSkillVFXDelayInMilisecond) / 1000; }

private:
    float updatePathTime = 0;
    float _nextPathToleraste = 0.1f;
    Asset<Template> _bloodTemplate;
    float _distanceToAttack = 2;
    int _delayBetweenAttacksImMiliceconds = 0;
    SpellData _rangeEnemySpell;
    Asset<Material> _deathMaterial;
    float _corpseTime = 0;
    float _disposeYPoint = 0;
    float _minVelocity = 0.1f;
    int _disposeTimeInMilisecond = 0;
    int _startSkillVFXDelayInMilisecond = 0;
};

} // namespace fennick::sandbox
