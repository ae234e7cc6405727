#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

namespace fennick::navigation {
class PhysicsSwitcher;
}

namespace fennick::game {

class Firearms;
class Health;
class Squad;
class UnitAnimations;
class UnitCollisions;

/// One soldier of a squad: its hit points, its look, its gun and its body, which goes limp and flies when it dies.
class UnitAI final : public Component {
public:
    static void Describe(TypeBuilder<UnitAI>& type);

    /// Physics on, a push away from the epicentre and upwards, and the soldier's object gone 4 seconds later.
    void KillWithForce(const Vector3& _epicenterPos, float _force, ForceMode mode);

    Handle<Squad> GetSquad() const { return squad; }
    void SetSquad(Handle<Squad> owner) { squad = owner; }

    // Each throws where the data gave none.
    Health& GetHealth() const;
    UnitAnimations& GetUnitAnimations() const;
    UnitCollisions& GetUnitCollisions() const;
    navigation::PhysicsSwitcher& GetPhysicsSwitcher() const;
    Firearms& GetFirearms() const;

    /// A unit without hit points counts as dead.
    bool IsDead() const;

private:
    Handle<Transform> visualTrans;
    Handle<Squad> squad;
    Handle<Health> health;
    Handle<UnitAnimations> unitAnimations;
    Handle<UnitCollisions> unitCollisions;
    Handle<navigation::PhysicsSwitcher> physicsSwitcher;
    Handle<Firearms> firearms;
};

/// The soldier's side of contacts, which the monster's trigger finds by its tag.
class UnitCollisions final : public Component {
public:
    static void Describe(TypeBuilder<UnitCollisions>& type);

private:
    Handle<UnitAI> unitAI;
};

/// The squad's side of contacts.
class SquadCollisions final : public Component {};

} // namespace fennick::game
