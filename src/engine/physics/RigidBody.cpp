/*
 * Keeps a body's state between steps and reconciles it with a transform that code, parents and
 * interpolation may also move. `_pose` is where the body truly is, `_poseBeforeStep` where its
 * glide starts, and `_shown` what the transform last held; `CurrentPose` compares that with the
 * transform to notice moves from outside, and `Show` writes back. Velocities and accelerations
 * gather in fields that `Actor::Load` hands to Bullet. Changes that a sleeping body would miss
 * wake it, and a new mass or kind rebuilds it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

using detail::Simulation;

constexpr float LeastMass = 1e-4f;

// One such number would spread to every body that this one touches.
Vector3 Finite(const Vector3& vector) {
    if (!detail::IsFinite(vector)) {
        throw ArgumentError("A body's position, velocity and forces must be finite numbers");
    }
    return vector;
}

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Field("kinematic", &RigidBody::_isKinematic)
        .Field("mass", &RigidBody::_mass)
        .Field("drag", &RigidBody::_drag)
        .Field("angularDrag", &RigidBody::_angularDrag)
        .Field("gravity", &RigidBody::_hasGravity)
        .Field("collides", &RigidBody::_collides)
        .Field("freeze", &RigidBody::_frozen)
        .Operation("SetKinematic", &RigidBody::SetKinematic)
        .AfterRead([](const RigidBody& body) {
            Expect(body._mass >= LeastMass, "a mass above 0");
            Expect(body._drag >= 0 && body._angularDrag >= 0, "a drag of 0 or more");
        });
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) {
        return;
    }
    // Called for its effect: moves from outside are taken over before the body changes its kind.
    CurrentPose();
    _isKinematic = isKinematic;
    _velocity = _angularVelocity = _acceleration = {};
    Rebuild();
    // A dynamic body has its colliders as parts of one actor, while those of a kinematic body are
    // obstacles of their own.
    InvalidateColliders();
}

void RigidBody::SetMass(float mass) {
    // With `LeastMass` first, NaN gives `LeastMass` too, since std::max returns its first argument
    // unless the second is greater.
    _mass = std::max(LeastMass, mass);
    // Mass and inertia are set when the actor is built, not at each step.
    Rebuild();
}

void RigidBody::SetGravity(bool hasGravity) {
    _hasGravity = hasGravity;
    Wake();
}

void RigidBody::SetCollides(bool collides) {
    if (std::exchange(_collides, collides) != collides) {
        InvalidateColliders();
    }
}

void RigidBody::SetFrozen(Freeze axes) {
    _frozen = axes;
    Wake();
}

void RigidBody::SetPosition(const Vector3& position) {
    // `Rotation` goes through `CurrentPose`, so a turn made on the transform is kept. A number
    // that is not finite throws before anything changes.
    const Pose pose = {Finite(position), Rotation()};
    // With both poses at the same position there is nothing to glide over, and the body jumps.
    _poseBeforeStep.position = position;
    MoveTo(pose);
}

void RigidBody::SetRotation(const Quaternion& rotation) {
    const Pose pose = {Position(), glm::normalize(rotation)};
    _poseBeforeStep.rotation = pose.rotation;
    MoveTo(pose);
}

void RigidBody::MovePosition(const Vector3& position) {
    // In a step, `_poseBeforeStep` stays as it is, and the difference becomes the glide.
    Simulation::Get().poses.IsInStep() ? MoveTo({Finite(position), Rotation()}) : SetPosition(position);
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    Simulation::Get().poses.IsInStep() ? MoveTo({Position(), glm::normalize(rotation)}) : SetRotation(rotation);
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    // Setting the same velocity again does not wake the body, so code may do it every frame and
    // still let it sleep.
    if (!_isKinematic && _velocity != Finite(velocity)) {
        _velocity = velocity;
        Wake();
    }
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    if (!_isKinematic && _angularVelocity != Finite(velocity)) {
        _angularVelocity = velocity;
        Wake();
    }
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic || Finite(force) == Vector3()) {
        return;
    }
    const bool isLasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // With a mass of 2 and a vector of 10, Force adds an acceleration of 5 and Impulse a velocity
    // of 5, while the two other modes add 10.
    const bool dependsOnMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (isLasting ? _acceleration : _velocity) += dependsOnMass ? force / _mass : force;
    Wake();
}

Vector3 RigidBody::CenterOfMass() const {
    Simulation::Get().colliders.Refresh();
    return detail::CenterOfMass(detail::ColliderProxy::SolidsOf(*this));
}

bool RigidBody::IsAwake() const {
    // Until the actor is built there is nothing to ask, and the body counts as awake.
    return IsLive() && !_isKinematic && (!_actor || _actor->isActive());
}

void RigidBody::OnEnable() {
    RememberShown();
    // It starts where its transform is, with no glide from where it was when disabled.
    _pose = _poseBeforeStep = _shown;
    Rebuild();
    InvalidateColliders();
}

void RigidBody::OnDisable() {
    _velocity = _angularVelocity = _acceleration = {};
    Simulation::Get().solver.Remove(*this);
    Simulation::Get().poses.Remove(*this);
    InvalidateColliders();
}

void RigidBody::OnMoved() noexcept {
    // Writes by `Show` are the body's own and must not count as moves from outside.
    if (!_isShowing && (!_isKinematic || _glidingPlace >= 0)) {
        Simulation::Get().poses.MarkDisplaced(*this);
    }
}

void RigidBody::Wake() {
    if (_actor) {
        Simulation::Get().solver.Wake(*_actor);
    }
}

void RigidBody::Rebuild() {
    if (IsLive()) {
        Simulation::Get().solver.Rebuild(*this);
    }
}

void RigidBody::InvalidateColliders() const {
    Owner().ForEach(Search::Active, [](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                collider->Invalidate();
            }
        }
    });
}

const Pose& RigidBody::CurrentPose() {
    const Pose before = _shown;
    const Pose localBefore = _shownLocal;
    RememberShown();
    // A body that is not live simply follows its transform.
    if (!IsLive()) {
        _pose = _poseBeforeStep = _shown;
    }
    if (_shown == before || !IsLive()) {
        return _pose;
    }

    if (_glidingPlace < 0) {
        _pose = _poseBeforeStep = _shown;
    } else if (_shownLocal == localBefore) {
        // Carried along by a parent. Taking the trailing transform for the truth would hold the body back.
        const Pose carry = _shown * before.Inverse();
        // If the body is shown at 4.5 on its way from 4 to 5 and its parent moves by 1, it is seen
        // at 5.5. The carry is 1, so the glide now runs from 5 to 6.
        _pose = carry * _pose;
        _poseBeforeStep = carry * _poseBeforeStep;
    } else {
        // Just the half that was set jumps. The other goes on gliding.
        if (_shown.position != before.position) {
            _pose.position = _poseBeforeStep.position = _shown.position;
        }
        if (_shown.rotation != before.rotation) {
            _pose.rotation = _poseBeforeStep.rotation = _shown.rotation;
        }
    }
    // Makes `Actor::Load` place the Bullet body at `_pose` in the next step.
    _isTeleported = true;
    Wake();
    return _pose;
}

void RigidBody::MoveTo(const Pose& pose) {
    if (std::exchange(_pose, pose) != pose) {
        _isTeleported = true;
        Wake();
    }
    Show(1);
    // The transform is already at the end. The glide is for later calls of `Show` with a smaller
    // blend.
    if (IsLive() && _pose != _poseBeforeStep) {
        Simulation::Get().poses.MarkGliding(*this);
    }
}

void RigidBody::Show(float blend) {
    _isShowing = true;
    GetTransform().SetPosition(Lerp(_poseBeforeStep.position, _pose.position, blend));
    // At 1 the rotation is taken as it is, free of rounding by Slerp.
    GetTransform().SetRotation(blend < 1 ? Slerp(_poseBeforeStep.rotation, _pose.rotation, blend) : _pose.rotation);
    _isShowing = false;
    // Reads back what the transform really holds, rounding included, so that `CurrentPose` does
    // not mistake it for a move from outside.
    RememberShown();
}

void RigidBody::RememberShown() {
    const Transform& transform = GetTransform();
    _shown = {transform.Position(), transform.Rotation()};
    _shownLocal = {transform.LocalPosition(), transform.LocalRotation()};
}

} // namespace fennick::inline engine
