#pragma once

#include "engine/navmesh/NavAgent.h"
#include "engine/navmesh/NavPath.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Walks an enemy's body towards its target along a path of the navigation mesh, planned anew every so often, and
/// keeps it turned to the target. The agent only plans; the walk is level, at the body's own height.
class AIFollowPlayer final : public Component {
public:
    enum class TargetType { Player = 0, NearestEnemy = 1 };

    static void Describe(TypeBuilder<AIFollowPlayer>& type);

    const NavPath& Path() const { return _path; }

    /// The corner being walked to.
    int IndexInPath() const { return _indexInPath; }

private:
    void OnCreate() override;
    void OnEnable() override { StartFollowing(); }
    void OnDisable() override { StopFollowing(); }
    void OnPhysicsStep() override;

    void StartFollowing();
    void StopFollowing();
    Routine Recalculate(float seconds);
    void Plan();

    /// Empty when there is none.
    Handle<Transform> Target() const;

    TargetType _target = TargetType::Player;
    Damageable::Team _team = Damageable::Team::Enemy;
    float _movementSpeed = 0;
    float _recalulatePathTime = 0;
    float _nextPathToleraste = 0.1f;

    Handle<RigidBody> _rb;
    Handle<NavAgent> _agent;
    NavPath _path;
    int _indexInPath = 0;
    RoutineHandle _recalculateRoutine;
};

} // namespace fennick::sandbox
