#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/singletons/SceneSingleton.h"

namespace fennick::presentation {

/// Spawns one-shot effects by kind, under its own object, and removes each some seconds later.
class ParticleManager final : public foundation::SceneSingleton<ParticleManager> {
public:
    enum class Effect { Cloud, Hit, CarExplosion, Explosive, Miss, Blood };

    static void Describe(TypeBuilder<ParticleManager>& type);

    /// Nothing for a kind that is not one of the enum's, or that has no template.
    void SpawnEffect(Effect effect, const Vector3& position);
    void SpawnEffect(const SceneObject& effectTemplate, const Vector3& position);

    /// Destroys every effect still playing, as when the place they were spawned in goes away.
    void ClearEffects();

private:
    Asset<SceneObject> cloudParticle;
    Asset<SceneObject> explosiveParticle;
    Asset<SceneObject> carExplosionParticle;
    Asset<SceneObject> hitParticle;
    Asset<SceneObject> bloodParticle;
    Asset<SceneObject> missParticle;
    float destroyTime = 5;
};

} // namespace fennick::presentation
