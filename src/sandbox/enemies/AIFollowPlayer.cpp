/*
 * Planning and walking run apart. A routine replaces the path at a fixed interval, while each
 * physics step turns the body to the target and moves it towards the current corner. They meet in
 * `_path` and `_indexInPath`, so the two must change together.
 */
#include "sandbox/enemies/AIFollowPlayer.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Rotations.h"
#include "engine/navmesh/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/enemies/Targets.h"

namespace fennick::sandbox {

void AIFollowPlayer::Describe(TypeBuilder<AIFollowPlayer>& type) {
    type.Field("_target", &AIFollowPlayer::_target)
        .Field("_team", &AIFollowPlayer::_team)
        .Field("_movementSpeed", &AIFollowPlayer::_movementSpeed)
        .Field("_recalulatePathTime", &AIFollowPlayer::_recalulatePathTime)
        .Field("_nextPathToleraste", &AIFollowPlayer::_nextPathToleraste);
}

void AIFollowPlayer::OnCreate() {
    _path = {};
    _agent = Owner().Find<NavAgent>();
    _rb = Owner().Find<RigidBody>();
    if (_agent) {
        _agent->SetEnabled(false);
        _agent->SetOnlyPlans(true);
    }
}

void AIFollowPlayer::StartFollowing() {
    if (!_agent) {
        OnCreate();
    }
    _agent->SetEnabled(true);
    // Planned at once, because the routine waits a whole interval before its own first plan.
    Plan();
    _recalculateRoutine = StartRoutine(Recalculate(_recalulatePathTime));
}

void AIFollowPlayer::StopFollowing() {
    _recalculateRoutine.Stop();
    _recalculateRoutine = {};
}

Routine AIFollowPlayer::Recalculate(float seconds) {
    while (true) {
        co_await Seconds(seconds);
        Plan();
    }
}

Handle<Transform> AIFollowPlayer::Target() const {
    switch (_target) {
    case TargetType::Player:
        return PlayerTransform();
    case TargetType::NearestEnemy: {
        const Handle<Damageable> nearest = NearestEnemyOf(_team, GetTransform().Position());
        return nearest ? Handle<Transform>(nearest->GetTransform()) : Handle<Transform>();
    }
    }
    // Both named cases return, so this is reached only by a number outside the enum.
    ThrowUnknownTarget("_target", static_cast<int>(_target));
}

void AIFollowPlayer::Plan() {
    const Handle<Transform> target = Target();
    if (!target) {
        // With no target the old path and index stay, and the body goes on to the corners it has
        // left.
        return;
    }
    // Whatever the search found, even nothing, is the path.
    Navigation::Get().FindPath(_rb->Position(), target->Position(), _path, _agent->Kind());
    // An index of 3 kept from a longer path would end the walk at once on a new path of two
    // corners.
    _indexInPath = 0;
}

void AIFollowPlayer::OnPhysicsStep() {
    if (const Handle<Transform> target = Target()) {
        Vector3 offset = target->Position() - _rb->Position();
        offset.y = 0;
        // A target straight above or below leaves no horizontal offset, hence no direction to look
        // in, and the body keeps its rotation.
        if (offset != Vector3()) {
            _rb->MoveRotation(LookRotation(offset));
        }
    }
    // A path without corners fails this test from the start, so the body turns but does not walk.
    if (_recalculateRoutine.IsRunning() && _indexInPath < std::ssize(_path.corners)) {
        const Vector3 position = _rb->Position();
        Vector3 aim = _path.corners[_indexInPath];
        // Levelling the corner also makes the arrival test horizontal. Otherwise a corner 0.5
        // below the body's position could never come within a tolerance of 0.1.
        aim.y = position.y;
        _rb->MovePosition(position + Normalized(aim - position) * _movementSpeed * Time::Get().Delta());
        if (glm::distance(_rb->Position(), aim) < _nextPathToleraste) {
            ++_indexInPath;
        }
    }
}

} // namespace fennick::sandbox
