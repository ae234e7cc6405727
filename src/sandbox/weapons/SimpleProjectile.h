#pragma once

#include "sandbox/weapons/ProjectileBase.h"

#include <optional>

namespace fennick::sandbox {

/// Flies straight along its forward axis and spends itself on the first target it meets, which it damages or
/// heals. It leaves its hit effect where it ends, whatever ends it, so a hit leaves two.
class SimpleProjectile : public ProjectileBase {
public:
    static void Describe(TypeBuilder<SimpleProjectile>& type);

    /// Optional.
    const Asset<SceneObject>& HitTemplate() const { return _hitTemplate; }

    /// A heal when `isDamageOrHeal` is false.
    void Init(int value, bool isDamageOrHeal);

protected:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(Damageable& damageable) override;
    virtual void DealDamage(Damageable& damageable);

    /// A copy of the hit effect where the projectile stands, at the top of the scene, turned as the projectile is
    /// or as given. None without a template, or while the scene is being torn down.
    SceneObject* CreateHitEffect(const std::optional<Quaternion>& rotation = {});

    void OnDestroy() override;

private:
    Asset<SceneObject> _hitTemplate;
    int _damage = 0;
    bool _isDamageOrHeal = false;
};

} // namespace fennick::sandbox
