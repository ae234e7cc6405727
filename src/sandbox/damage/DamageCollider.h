#pragma once

#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Hurts whatever damageable touches it or enters its trigger, in the name of its side, and pushes it away.
class DamageCollider final : public Component {
public:
    static void Describe(TypeBuilder<DamageCollider>& type);

private:
    // Contacts reach disabled components too.
    void OnEnable() override { _isEnable = true; }
    void OnDisable() override { _isEnable = false; }

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Touch(const SceneObject& other);
    void ThrowDamage(Damageable& damageable);

    Damageable::Team _attachedTeam = Damageable::Team::Enemy;
    int _damageCount = 1;
    float _force = 1;
    bool _isEnable = false;
};

} // namespace fennick::sandbox
