/*
 * Throws a killed soldier's body away from a blast, tells whether the soldier is dead, and hands
 * out the parts that the data linked to it. KillWithForce reaches the rigid body through the
 * physics switcher, while IsDead looks at the health handle itself instead of calling GetHealth,
 * so a unit without health gets an answer and not an exception.
 */
#include "game/defenders/UnitAI.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "game/damage/Health.h"
#include "game/defenders/Firearms.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitAnimations.h"
#include "navigation/physics/PhysicsSwitcher.h"

namespace fennick::game {

void UnitAI::Describe(TypeBuilder<UnitAI>& type) {
    type.Field("visualTrans", &UnitAI::visualTrans)
        .Field("squad", &UnitAI::squad)
        .Field("health", &UnitAI::health)
        .Field("unitAnimations", &UnitAI::unitAnimations)
        .Field("unitCollisions", &UnitAI::unitCollisions)
        .Field("physicsSwitcher", &UnitAI::physicsSwitcher)
        .Field("firearms", &UnitAI::firearms);
}

void UnitAI::KillWithForce(const Vector3& _epicenterPos, float _force, ForceMode mode) {
    navigation::PhysicsSwitcher& switcher = GetPhysicsSwitcher();
    switcher.SetPhysicsEnabled(true, false);
    if (const Handle<RigidBody> body = switcher.GetRigidBody()) {
        // The 6 units of lift tilt the push upwards: a soldier 6 units away on level ground flies
        // at 45 degrees, and one right at the epicentre goes straight up. Normalizing drops the
        // distance, so `_force` alone sets the strength.
        const Vector3 away = GetTransform().Position() - _epicenterPos + Axis::Up * 6.0f;
        body->AddForce(Normalized(away) * _force, mode);
    }
    DestroyAfter(Owner(), 4);
}

Health& UnitAI::GetHealth() const {
    return *health;
}

UnitAnimations& UnitAI::GetUnitAnimations() const {
    return *unitAnimations;
}

UnitCollisions& UnitAI::GetUnitCollisions() const {
    return *unitCollisions;
}

navigation::PhysicsSwitcher& UnitAI::GetPhysicsSwitcher() const {
    return *physicsSwitcher;
}

Firearms& UnitAI::GetFirearms() const {
    return *firearms;
}

bool UnitAI::IsDead() const {
    return !health || health->GetIsDead();
}

void UnitCollisions::Describe(TypeBuilder<UnitCollisions>& type) {
    type.Field("unitAI", &UnitCollisions::unitAI);
}

} // namespace fennick::game
