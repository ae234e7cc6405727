#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "presentation/effects/FakeShadow.h"
#include "sandbox/enemies/AIConfig.h"
#include "sandbox/enemies/Enemy.h"

namespace fennick::sandbox {

class Ragdoll;

/// Lays a dead enemy out: it turns the colour of death and falls limp, lies until it has settled, then sinks out of
/// sight and is removed.
class EnemyDeathAnimation final : public Component {
public:
    static void Describe(TypeBuilder<EnemyDeathAnimation>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDead(Enemy::DeathState state);
    Routine Lie();

    Handle<Enemy> _enemy;
    Handle<Collider> _mainEnemyCollider;
    Handle<Renderer> _rendererToChangeMaterial;
    Handle<presentation::FakeShadow> _disableShadowByDeath;
    Handle<Ragdoll> _ragdoll;
    Asset<AIConfig> _config;
};

} // namespace fennick::sandbox
