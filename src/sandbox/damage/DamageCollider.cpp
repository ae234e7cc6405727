/*
 * Turns physics contacts into damage: both kinds of contact end in `Touch`, which looks for a
 * damageable and hits it with a push attached. While the component is disabled, `Touch` drops the
 * contact.
 */
#include "sandbox/damage/DamageCollider.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sandbox/damage/RepulsionParameter.h"

namespace fennick::sandbox {

void DamageCollider::Describe(TypeBuilder<DamageCollider>& type) {
    type.Field("_attachedTeam", &DamageCollider::_attachedTeam)
        .Field("_damageCount", &DamageCollider::_damageCount)
        .Field("_force", &DamageCollider::_force);
}

void DamageCollider::OnCollisionEnter(const Collision& collision) {
    // A solid contact is with the other body as a whole.
    const Handle<RigidBody> body = collision.other.Body();
    Touch(body ? body->Owner() : collision.other.Owner());
}

// Takes the collider's own object, not its body's, so a trigger contact with a child collider
// starts the search at the child.
void DamageCollider::OnTriggerEnter(Collider& other) {
    Touch(other.Owner());
}

void DamageCollider::Touch(const SceneObject& other) {
    if (!_isEnable) {
        return;
    }
    if (const Handle<Damageable> damageable = other.Find<Damageable>()) {
        ThrowDamage(*damageable);
    }
}

void DamageCollider::ThrowDamage(Damageable& damageable) {
    // Points from this collider to the damageable, so the push leads away: from (0, 0, 0) to (3,
    // 0, 4) it is (0.6, 0, 0.8). The strength travels separately, as `_force`.
    const Vector3 direction = Normalized(damageable.GetTransform().Position() - GetTransform().Position());
    damageable.DealDamage(_damageCount, _attachedTeam, {std::make_shared<RepulsionParameter>(direction, _force)});
}

} // namespace fennick::sandbox
