#pragma once

#include "engine/physics/RigidBody.h"

namespace fennick::inline engine {

namespace detail {
class Joints;
} // namespace detail

/// How far a joint turns one way.
struct JointLimit {
    static void Describe(TypeBuilder<JointLimit>& type);

    /// In degrees.
    float limit = 0;
    /// 0 to 1: how much of its speed the limb keeps as it rebounds.
    float bounciness = 0;
    /// How many degrees short of the limit the joint begins to brake.
    float contactDistance = 0;

    bool operator==(const JointLimit&) const = default;
};

struct JointLimits {
    static void Describe(TypeBuilder<JointLimits>& type);

    /// About the twist axis, from the one up to the other.
    JointLimit lowTwist = {-20};
    JointLimit highTwist = {70};
    /// Either way about the swing axis.
    JointLimit swing1 = {40};
    /// Either way about the third axis; no more than 85 degrees count.
    JointLimit swing2 = {40};
};

/// A ball joint, as in a shoulder or a hip, between its object's body and another, or else the world. Its angles
/// count from how the two stand when it is created. The two bodies do not collide.
class LimbJoint final : public Component {
public:
    static void Describe(TypeBuilder<LimbJoint>& type);

    const JointLimits& Limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);

private:
    friend class detail::Joints;

    bool WakesEarly() const override { return true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<RigidBody> _connectedBody;
    // In the object's own space.
    Vector3 _anchor;
    Vector3 _twistAxis = Axis::Right;
    Vector3 _swingAxis = Axis::Up;
    JointLimits _limits;

    Handle<RigidBody> _body;
    /// The joint in the space of either body: X is the twist axis and Z the swing axis.
    Pose _frame;
    Pose _connectedFrame;
    bool _holdsToWorld = false;
};

} // namespace fennick::inline engine
