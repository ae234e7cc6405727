/*
 * Turns an effect kind into a template, copies that under this object without rotation, and
 * schedules the copy to be destroyed `destroyTime` seconds later. The scene hierarchy is the only
 * record of what is playing: `ClearEffects` goes through the children, so anything else placed
 * under this object is destroyed with them.
 */
#include "presentation/effects/ParticleManager.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/Template.h"

namespace fennick::presentation {

void ParticleManager::Describe(TypeBuilder<ParticleManager>& type) {
    type.Namespace("Corvane.Dremmel.Runtime")
        .Field("cloudParticle", &ParticleManager::cloudParticle)
        .Field("explosiveParticle", &ParticleManager::explosiveParticle)
        .Field("carExplosionParticle", &ParticleManager::carExplosionParticle)
        .Field("hitParticle", &ParticleManager::hitParticle)
        .Field("bloodParticle", &ParticleManager::bloodParticle)
        .Field("missParticle", &ParticleManager::missParticle)
        .Field("destroyTime", &ParticleManager::destroyTime);
}

void ParticleManager::SpawnEffect(Effect effect, const Vector3& position) {
    // This starts empty and the switch has no default, so a value outside the enum ends at the
    // check below just as an unset template does. A new kind needs its own case here, or it spawns
    // nothing.
    Asset<SceneObject> effectTemplate;
    switch (effect) {
    case Effect::Cloud:
        effectTemplate = cloudParticle;
        break;
    case Effect::Hit:
        effectTemplate = hitParticle;
        break;
    case Effect::CarExplosion:
        effectTemplate = carExplosionParticle;
        break;
    case Effect::Explosive:
        effectTemplate = explosiveParticle;
        break;
    case Effect::Miss:
        effectTemplate = missParticle;
        break;
    case Effect::Blood:
        effectTemplate = bloodParticle;
        break;
    }
    if (effectTemplate) {
        SpawnEffect(*effectTemplate, position);
    }
}

void ParticleManager::SpawnEffect(const SceneObject& effectTemplate, const Vector3& position) {
    SceneObject& copy =
        Instantiate(effectTemplate, {.parent = Owner(), .position = position, .rotation = Quaternion(1, 0, 0, 0)});
    // Each copy gets its own countdown from its spawn, so effects spawned at 0 and 2 seconds with
    // a `destroyTime` of 5 go at 5 and 7.
    DestroyAfter(copy, destroyTime);
}

void ParticleManager::ClearEffects() {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Destroy(Owner().Child(i));
    }
}

} // namespace fennick::presentation
