/*
 * Runs the aftermath of an enemy's death in two stages. The Dead event swaps the material, hands
 * the body to the ragdoll and switches off the main collider and the shadow at once. A routine
 * then waits for the corpse to settle, lowers it and destroys the enemy. Timings, the speed
 * threshold and the material come from the shared AIConfig.
 */
#include "sandbox/enemies/EnemyDeathAnimation.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "sandbox/ragdolls/Ragdoll.h"

namespace fennick::sandbox {

void EnemyDeathAnimation::Describe(TypeBuilder<EnemyDeathAnimation>& type) {
    type.Field("_enemy", &EnemyDeathAnimation::_enemy)
        .Field("_mainEnemyCollider", &EnemyDeathAnimation::_mainEnemyCollider)
        .Field("_rendererToChangeMaterial", &EnemyDeathAnimation::_rendererToChangeMaterial)
        .Field("_disableShadowByDeath", &EnemyDeathAnimation::_disableShadowByDeath);
}

void EnemyDeathAnimation::OnCreate() {
    _ragdoll = Owner().Find<Ragdoll>();
    _config = AIConfig::Instance();
}

void EnemyDeathAnimation::OnEnable() {
    _enemy->Dead.Add({this, &EnemyDeathAnimation::OnDead});
}

void EnemyDeathAnimation::OnDisable() {
    if (_enemy) {
        _enemy->Dead.Remove({this, &EnemyDeathAnimation::OnDead});
    }
}

void EnemyDeathAnimation::OnDead(Enemy::DeathState state) {
    // Dead is raised with other states as well, and those leave the body as it is.
    if (state != Enemy::DeathState::Die) {
        return;
    }
    if (_rendererToChangeMaterial) {
        _rendererToChangeMaterial->SetMaterial(_config->DeathMaterial());
    }
    _ragdoll->SetRagdollActive(true);
    // Set after the ragdoll is active, so that its bodies are already simulated. The vector's
    // length counts as well as its direction: it is the launch speed.
    _ragdoll->CenterBody()->SetVelocity(_enemy->Damagable()->RagdollDir());
    if (_mainEnemyCollider) {
        _mainEnemyCollider->SetEnabled(false);
    }
    if (_disableShadowByDeath) {
        _disableShadowByDeath->Owner().SetActive(false);
    }
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(Lie());
    }
}

Routine EnemyDeathAnimation::Lie() {
    co_await Seconds(_config->CorpseTime());
    const Handle<RigidBody> center = _ragdoll->CenterBody();
    // Checked again each frame, because the body may vanish during the wait; an empty handle ends
    // the wait as a slow body does.
    while (center && glm::length(center->Velocity()) > _config->MINVelocity()) {
        co_await NextFrame();
    }
    _ragdoll->SetRagdollActive(false);
    TweenHeight(GetTransform(), _config->DisposeYPoint(), _config->DisposeTime()).Then({this, [this] {
                                                                                            if (_enemy) {
                                                                                                _enemy->Destroy();
                                                                                            }
                                                                                        }});
}

} // namespace fennick::sandbox
