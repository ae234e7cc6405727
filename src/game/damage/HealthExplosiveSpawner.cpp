/*
 * Deals damage to one monster in reach, then shows the effect, hides objects and, if asked,
 * destroys its own object after a delay. It replaces the base explosion without calling it, so no
 * loose pieces are thrown. It also measures with its own `_explosiveRadius` from its own position,
 * not with the base's radius or spawn point.
 */
#include "game/damage/HealthExplosiveSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/Health.h"
#include "game/monster/MonsterAI.h"
#include "presentation/haptics/VibrationManager.h"

namespace fennick::game {

void HealthExplosiveSpawner::Describe(TypeBuilder<HealthExplosiveSpawner>& type) {
    type.Base<ExplosiveSpawner>()
        .Field("_explosiveRadius", &HealthExplosiveSpawner::_explosiveRadius)
        .Field("_explosiveDamage", &HealthExplosiveSpawner::_explosiveDamage)
        .Field("_explosionEffect", &HealthExplosiveSpawner::_explosionEffect)
        .Field("_disableObjects", &HealthExplosiveSpawner::_disableObjects)
        .Field("_destroyAfterExplode", &HealthExplosiveSpawner::_destroyAfterExplode)
        .Field("_destroyDelay", &HealthExplosiveSpawner::_destroyDelay)
        .Field("_isExploded", &HealthExplosiveSpawner::_isExploded);
}

void HealthExplosiveSpawner::SpawnExplosion() {
    if (_isExploded) {
        return;
    }
    Log::Info("SpawnExplosion damage : {}", _explosiveDamage);
    presentation::VibrationManager::Vibrate(HapticKind::MediumImpact);
    const Vector3 from = GetTransform().Position();
    // The sweep runs upward by one radius, so the reach above is twice that to the sides.
    for (const CastHit& hit : Physics::Get().CastSphereAll({from, Axis::Up}, _explosiveRadius, _explosiveRadius)) {
        // Only colliders with a body can lead to a monster, which is sought on the body's object
        // because its colliders may sit on child objects.
        const Handle<RigidBody> body = hit.collider ? hit.collider->Body() : Handle<RigidBody>();
        if (!body || &hit.collider->Owner() == &Owner()) {
            continue;
        }
        if (const Handle<MonsterAI> monster = body->Owner().Find<MonsterAI>()) {
            monster->GetHealth().DealDamage(_explosiveDamage);
            // A monster with several colliders can appear in several hits. Stopping here deals the
            // damage once: 10 and not 30 for three colliders.
            break;
        }
    }
    _isExploded = true;
    // Keeps the base's flag in step, so that `IsExplosiveSpawned` answers correctly as well.
    isExplosiveSpawned = true;
    if (_explosionEffect) {
        _explosionEffect->SetActive(true);
    }
    // Runs after the effect is switched on, so an object that is both the effect and in this list
    // ends up inactive.
    for (const Handle<SceneObject>& object : _disableObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    if (_destroyAfterExplode) {
        DestroyAfter(Owner(), _destroyDelay);
    }
}

} // namespace fennick::game
