#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "navigation/physics/PhysicsSwitcher.h"

namespace fennick::game {

/// A prop, such as a car, that is knocked flying, or blows up and flies, once when the monster touches it, then
/// sinks and goes.
class DestroyableProp : public Component {
public:
    enum class AFFECT_TYPE { EXPLOSIVE = 0, PHYSICS_BOUNCE = 1 };

    /// Sounds when a prop is knocked away; one that blows up sounds through its explosion's effect.
    static constexpr const char* HitSound = "CarHit";

    static void Describe(TypeBuilder<DestroyableProp>& type);

    /// Only the first touch counts.
    void Affect(const Transform& _affectorTrans);

    bool IsAffected() const { return isAffected; }

private:
    Routine PropRoutine();

    Handle<navigation::PhysicsSwitcher> physicsSwitcher;
    AFFECT_TYPE affectType = AFFECT_TYPE::PHYSICS_BOUNCE;
    float disableTime = 3.1f;
    float autoDestroyTime = 1;
    float bounceForce = 100;
    bool isAffected = false;
};

} // namespace fennick::game
