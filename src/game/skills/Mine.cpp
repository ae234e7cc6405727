/*
 * Turns one contact into one explosion. A collider that enters must belong to a rigid body and
 * that body to a monster; then the damage is dealt, the effect shown, the meshes hidden and the
 * object's removal scheduled.
 */
#include "game/skills/Mine.h"

#include "engine/data/References.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/defenders/CurrentMonster.h"
#include "game/skills/SkillEnumReward.h"
#include "presentation/haptics/VibrationManager.h"

namespace fennick::game {

void Mine::Describe(TypeBuilder<Mine>& type) {
    type.Field("_mineItem", &Mine::_mineItem)
        .Field("_explosionEffect", &Mine::_explosionEffect)
        .Field("_triggerCollider", &Mine::_triggerCollider)
        .Field("_renderers", &Mine::_renderers)
        .Field("_isExploded", &Mine::_isExploded);
}

void Mine::OnTriggerEnter(Collider& other) {
    // The object outlives its explosion by the length of the effect, so further contacts can still
    // arrive; the flag keeps them from dealing damage again.
    if (_isExploded) {
        return;
    }
    // A body, not the ground that the mine lies on.
    const Handle<RigidBody> body = other.Body();
    if (!body) {
        return;
    }
    presentation::VibrationManager::Vibrate(HapticKind::MediumImpact);
    const Handle<MonsterAI> monster = FindMonster(body->Owner());
    if (!monster) {
        return;
    }
    // Without an item, or with a reward of another kind, the mine still goes off but deals 0.
    const auto* reward = _mineItem ? dynamic_cast<SkillEnumReward*>(_mineItem->Reward()) : nullptr;
    DamageMonster(*monster, reward ? reward->Damage() : 0);
    float effectTime = 0;
    if (_explosionEffect) {
        _explosionEffect->Owner().SetActive(true);
        effectTime = _explosionEffect->Duration();
    }
    for (const Handle<MeshRenderer>& renderer : _renderers) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
    DestroyAfter(Owner(), effectTime);
    _isExploded = true;
}

} // namespace fennick::game
