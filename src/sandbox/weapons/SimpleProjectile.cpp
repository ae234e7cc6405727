/*
 * Flies forward, applies its amount as damage or healing to a target that the base class accepts,
 * and then removes itself. Init replaces the stored amount and kind. The hit effect is also made
 * on destruction, so a flight that ends without a hit leaves one too.
 */
#include "sandbox/weapons/SimpleProjectile.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sandbox/damage/RepulsionParameter.h"

namespace fennick::sandbox {

void SimpleProjectile::Describe(TypeBuilder<SimpleProjectile>& type) {
    type.Base<ProjectileBase>()
        .Field("_hitTemplate", &SimpleProjectile::_hitTemplate)
        .Field("_damage", &SimpleProjectile::_damage)
        .Field("_isDamageOrHeal", &SimpleProjectile::_isDamageOrHeal);
}

void SimpleProjectile::Init(int value, bool isDamageOrHeal) {
    _damage = value;
    _isDamageOrHeal = isDamageOrHeal;
}

float SimpleProjectile::MoveTick(float dt, float speed) {
    // Forward counts as a unit vector, so speed * dt is also the distance reported: 12 units a
    // second over 0.02 s gives 0.24.
    MoveBy(GetTransform().Forward() * speed * dt);
    return speed * dt;
}

void SimpleProjectile::OnEnterToTarget(Damageable& damageable) {
    DealDamage(damageable);
    CreateHitEffect();
    Destroy(Owner());
}

void SimpleProjectile::DealDamage(Damageable& damageable) {
    if (!_isDamageOrHeal) {
        damageable.Heal(_damage, Team);
        return;
    }
    // Leads from the projectile to the target, so the push points away from the projectile.
    const Vector3 direction = Normalized(damageable.GetTransform().Position() - Position());
    damageable.DealDamage(_damage, Team, {std::make_shared<RepulsionParameter>(direction, Stat().RagdollVelocity())});
}

SceneObject* SimpleProjectile::CreateHitEffect(const std::optional<Quaternion>& rotation) {
    const Handle<Scene> scene = Owner().GetScene();
    // OnDestroy also comes here while a scene is torn down, when no new object should be added;
    // both the projectile's scene and the active one are checked.
    if (!_hitTemplate || !scene || scene->IsUnloading() || World::Get().ActiveScene().IsUnloading()) {
        return nullptr;
    }
    return &Instantiate(*_hitTemplate,
                        {.position = Position(), .rotation = rotation.value_or(GetTransform().Rotation())});
}

void SimpleProjectile::OnDestroy() {
    CreateHitEffect();
}

} // namespace fennick::sandbox
