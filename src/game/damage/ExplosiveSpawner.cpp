/*
 * Sets off a one-time blast that vibrates the device and pushes the loose pieces around it. A
 * sphere cast finds the colliders, and each `ExplosiveBounceAffector` among their objects gets the
 * epicentre and works out its own throw.
 */
#include "game/damage/ExplosiveSpawner.h"

#include "engine/data/References.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/ExplosiveBounceAffector.h"
#include "presentation/haptics/VibrationManager.h"

namespace fennick::game {

void ExplosiveSpawner::Describe(TypeBuilder<ExplosiveSpawner>& type) {
    type.Field("spawnPosTrans", &ExplosiveSpawner::spawnPosTrans)
        .Field("explosiveRadius", &ExplosiveSpawner::explosiveRadius)
        .Field("isExplosiveSpawned", &ExplosiveSpawner::isExplosiveSpawned)
        .Operation("SpawnExplosion", &ExplosiveSpawner::SpawnExplosion);
}

void ExplosiveSpawner::SpawnExplosion() {
    if (isExplosiveSpawned) {
        return;
    }
    // A set spawn point moves the epicentre away from this object's own position.
    const Vector3 epicentre = spawnPosTrans ? spawnPosTrans->Position() : GetTransform().Position();
    presentation::VibrationManager::Vibrate(HapticKind::MediumImpact);
    // The sphere is also swept upward by its own radius: at 2.4 it reaches 2.4 to the sides but
    // 4.8 above the epicentre.
    const auto hits = Physics::Get().CastSphereAll({epicentre, Axis::Up}, explosiveRadius, explosiveRadius);
    for (const CastHit& hit : hits) {
        if (!hit.collider || &hit.collider->Owner() == &Owner()) {
            continue;
        }
        if (const Handle<ExplosiveBounceAffector> piece = hit.collider->Owner().Find<ExplosiveBounceAffector>()) {
            piece->ThrowWithPhysics(epicentre);
        }
    }
    // Set even if nothing was hit, so an explosion without effect is spent too.
    isExplosiveSpawned = true;
}

} // namespace fennick::game
