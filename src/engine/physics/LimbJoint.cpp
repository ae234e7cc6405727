/*
 * Works out where a joint sits on both of its sides and registers it with the solver while it is
 * enabled. The frames are computed once, in `OnCreate`, from how the objects stand then; enabling
 * the joint again does not measure them anew.
 */
#include "engine/physics/LimbJoint.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

using detail::Simulation;

void JointLimit::Describe(TypeBuilder<JointLimit>& type) {
    type.Field("limit", &JointLimit::limit)
        .Field("bounciness", &JointLimit::bounciness)
        .Field("contactDistance", &JointLimit::contactDistance);
}

void JointLimits::Describe(TypeBuilder<JointLimits>& type) {
    type.Field("lowTwist", &JointLimits::lowTwist)
        .Field("highTwist", &JointLimits::highTwist)
        .Field("swing1", &JointLimits::swing1)
        .Field("swing2", &JointLimits::swing2);
}

void LimbJoint::Describe(TypeBuilder<LimbJoint>& type) {
    type.Requires<RigidBody>()
        .Field("connectedBody", &LimbJoint::_connectedBody)
        .Field("anchor", &LimbJoint::_anchor)
        .Field("twistAxis", &LimbJoint::_twistAxis)
        .Field("swingAxis", &LimbJoint::_swingAxis)
        .Field("limits", &LimbJoint::_limits)
        .AfterRead([](const LimbJoint& joint) {
            // Parallel or zero axes have a cross product of zero, from which `OnCreate` could
            // build no frame.
            Expect(Normalized(glm::cross(joint._twistAxis, joint._swingAxis)) != Vector3(),
                   "a twistAxis and a swingAxis that cross");
        });
}

void LimbJoint::SetLimits(const JointLimits& limits) {
    _limits = limits;
    Simulation::Get().solver.GetJoints().Release(*this);
}

void LimbJoint::OnCreate() {
    _body = Owner().Require<RigidBody>();
    const Vector3 x = Normalized(_twistAxis);
    // The axes need not be at right angles: Z becomes the part of the swing axis square to the
    // twist axis. A twist of (1, 0, 0) and a swing of (0, 1, 0) give Y = (0, 0, -1) and Z = (0, 1,
    // 0).
    const Vector3 y = Normalized(glm::cross(_swingAxis, x));
    _frame = {_anchor, glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)))};

    // First the joint's pose in the world, which stands if there is no connected body.
    _connectedFrame = {GetTransform().ToWorld(_anchor), GetTransform().Rotation() * _frame.rotation};
    // Noted now, because a handle that empties later would look the same as one never set.
    _holdsToWorld = !_connectedBody;
    if (_connectedBody) {
        const Transform& other = _connectedBody->GetTransform();
        _connectedFrame = {other.ToLocal(_connectedFrame.position),
                           glm::conjugate(other.Rotation()) * _connectedFrame.rotation};
    }
}

void LimbJoint::OnEnable() {
    Simulation::Get().solver.GetJoints().Add(*this);
}

void LimbJoint::OnDisable() {
    Simulation::Get().solver.GetJoints().Remove(*this);
}

} // namespace fennick::inline engine
