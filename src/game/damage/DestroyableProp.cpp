/*
 * Knocks a prop away on its first touch and removes it after two waits. `Affect` marks the prop,
 * plays the effect or sound, switches physics on, pushes the body and starts `PropRoutine`, which
 * later lets the body sink and destroys it. The routine reaches the body through the same
 * switcher, so a prop without one is not affected at all.
 */
#include "game/damage/DestroyableProp.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/ParticleManager.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

namespace {

/// Away from what struck, and up, so that the prop tumbles through the air rather than slides.
Vector3 ThrowDirection(const Vector3& away) {
    // Height is dropped before normalizing, so a tall or low striker does not change the steepness
    // of the throw.
    const Vector3 level = Normalized(Vector3(away.x, 0, away.z));
    // For a level direction of (1, 0, 0) the sum is (1, 0.6, 0), which normalizes to about (0.86,
    // 0.51, 0), some 31 degrees upward.
    return Normalized(level + Axis::Up * 0.6f);
}

} // namespace

void DestroyableProp::Describe(TypeBuilder<DestroyableProp>& type) {
    type.Field("physicsSwitcher", &DestroyableProp::physicsSwitcher)
        .Field("affectType", &DestroyableProp::affectType)
        .Field("disableTime", &DestroyableProp::disableTime)
        .Field("autoDestroyTime", &DestroyableProp::autoDestroyTime)
        .Field("bounceForce", &DestroyableProp::bounceForce)
        .Field("isAffected", &DestroyableProp::isAffected);
}

void DestroyableProp::Affect(const Transform& _affectorTrans) {
    // Without a switcher the mark stays unset, so a later touch can still count once there is one.
    if (isAffected || !physicsSwitcher) {
        return;
    }
    isAffected = true;
    const Vector3 from = _affectorTrans.Position();
    if (affectType == AFFECT_TYPE::EXPLOSIVE) {
        // The effect is left out when there is no particle manager, but the prop is still thrown.
        if (presentation::ParticleManager::InstanceExists()) {
            presentation::ParticleManager::Instance().SpawnEffect(presentation::ParticleManager::Effect::CarExplosion,
                                                                  GetTransform().Position());
        }
    } else {
        presentation::SoundPlayer::PlaySoundFx(HitSound);
    }
    physicsSwitcher->SetPhysicsEnabled(true, false);
    // A prop whose switcher has no body goes unpushed, yet it stays marked and its routine still
    // runs.
    if (const Handle<RigidBody> body = physicsSwitcher->GetRigidBody()) {
        body->AddForce(ThrowDirection(GetTransform().Position() - from) * bounceForce, ForceMode::Force);
    }
    StartRoutine(PropRoutine());
}

Routine DestroyableProp::PropRoutine() {
    co_await Seconds(disableTime);
    // Fetched after the wait, because the switcher may have gone in the meantime.
    Handle<RigidBody> body = physicsSwitcher ? physicsSwitcher->GetRigidBody() : Handle<RigidBody>();
    if (body) {
        body->SetGravity(true);
        // With gravity on and collisions off, the body falls through the ground. By default this
        // comes at 3.1 seconds and the removal at 4.1.
        body->SetCollides(false);
    } else {
        Log::Info("Object rb = null!");
    }
    co_await Seconds(autoDestroyTime);
    // Tested again, since the body may have been destroyed during the second wait.
    if (body) {
        Destroy(body->Owner());
    }
}

} // namespace fennick::game
