#pragma once

#include "engine/physics/Freeze.h"
#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

namespace detail {
class Actor;
class BodyPoses;
class Solver;
} // namespace detail

/// What `RigidBody::AddForce` takes its vector for. The first two last through the next step; the others act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes one body of the colliders on and below its object. A dynamic body is moved by gravity, forces and impacts.
/// A kinematic one is moved only by code, pushes dynamic ones aside, and ignores forces and velocities.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// The share of its speed that it loses in a second, while that share is small.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = std::max(drag, 0.0f); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = std::max(drag, 0.0f); }

    bool HasGravity() const { return _hasGravity; }
    void SetGravity(bool hasGravity);

    /// When it does not, its colliders are as good as disabled.
    bool Collides() const { return _collides; }
    void SetCollides(bool collides);

    Freeze Frozen() const { return _frozen; }
    void SetFrozen(Freeze axes);

    /// The pose as of the last step. Between steps, the transform of a moving body trails it by less than one.
    Vector3 Position() { return CurrentPose().position; }
    Quaternion Rotation() { return CurrentPose().rotation; }

    /// Puts it there, as setting its transform does.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);

    /// The same, but when called in a physics step it is seen to glide there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);

    /// In radians a second.
    const Vector3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// From the object's position along its own axes, in world units.
    Vector3 CenterOfMass() const;

    /// A dynamic body that has come to rest sleeps until something disturbs it.
    bool IsAwake() const;

private:
    friend class detail::Actor;
    friend class detail::BodyPoses;
    friend class detail::Solver;

    bool WakesEarly() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() noexcept override;

    void Wake();
    void Rebuild();
    void InvalidateColliders() const;

    /// Takes over whatever others have done to the transform.
    const Pose& CurrentPose();
    void MoveTo(const Pose& pose);

    /// Puts the transform that far, 0 to 1, along the last step.
    void Show(float blend);
    void RememberShown();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _isKinematic = false;
    bool _hasGravity = true;
    bool _collides = true;
    Freeze _frozen = Freeze::None;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _acceleration;

    Pose _pose;
    Pose _poseBeforeStep;
    /// The transform as this last left or saw it.
    Pose _shown;
    Pose _shownLocal;
    bool _isShowing = false;

    /// Whether code has moved it since the last step.
    bool _isTeleported = false;

    // Places in work lists.
    int _displacedPlace = -1;
    int _glidingPlace = -1;
    int _unbuiltPlace = -1;

    /// There while it is live and dynamic, from the next step on.
    std::unique_ptr<detail::Actor> _actor;
};

} // namespace fennick::inline engine
