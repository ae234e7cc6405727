#include "engine/physics/detail/Joints.h"

#include "engine/physics/detail/Solver.h"
#include "engine/scene/Transform.h"

namespace fennick::inline engine::detail {
namespace {

// Bullet's numbers for a constraint's three rotations.
constexpr int Twist = 3;
constexpr int Swing2 = 4;
constexpr int Swing1 = 5;

// Beyond these the angles wrap round, or two of the axes fall together.
constexpr float WidestTurn = 177;
constexpr float WidestMiddleTurn = 85;

/// The frame as the constraint wants it: about a dynamic body's centre of mass, and otherwise in the world.
btTransform FrameOn(RigidBody* body, const Pose& frame) {
    if (!body) {
        return ToBullet(frame);
    }
    const Actor* actor = Solver::ActorOf(body);
    const Pose base = actor ? actor->MassFrame().Inverse() : Pose{body->Position(), body->Rotation()};
    return ToBullet(base * Pose{frame.position * body->GetTransform().Scale(), frame.rotation});
}

void Limit(btGeneric6DofSpring2Constraint& constraint, int axis, const JointLimit& low, const JointLimit& high,
           float seconds) {
    const float widest = axis == Swing2 ? WidestMiddleTurn : WidestTurn;
    const float from = std::clamp(std::min(low.limit, high.limit), -widest, widest);
    const float to = std::clamp(std::max(low.limit, high.limit), -widest, widest);
    // Bullet measures these angles the other way round.
    constraint.setLimit(axis, Radians(-to), Radians(-from));

    // Near a limit, the turn is held to what just reaches it in this step.
    const float angle = -Degrees(constraint.getAngle(axis - Twist));
    const bool isNearHigh = to - angle < angle - from;
    const JointLimit& nearest = isNearHigh ? high : low;
    const float room = isNearHigh ? to - angle : angle - from;
    const btVector3 spin = constraint.getRigidBodyB().getAngularVelocity() - //
                           constraint.getRigidBodyA().getAngularVelocity();
    const float closing = Degrees(spin.dot(constraint.getAxis(axis - Twist))) * (isNearHigh ? 1.0f : -1.0f);
    if (room > 0 && room < nearest.contactDistance && closing * seconds > room) {
        const float reached = Radians(-angle);
        constraint.setLimit(axis, isNearHigh ? reached + 1e-4f : Radians(-to),
                            isNearHigh ? Radians(-from) : reached - 1e-4f);
    }
    constraint.setBounce(axis, Clamp01(nearest.bounciness));
}

JointLimit Mirrored(JointLimit limit) {
    limit.limit = -limit.limit;
    return limit;
}

} // namespace

void Joints::Add(LimbJoint& joint) {
    _entries.push_back({&joint});
}

void Joints::Remove(const LimbJoint& joint) {
    Release(joint);
    std::erase_if(_entries, [&](const Entry& entry) { return entry.joint == &joint; });
}

void Joints::Release(const LimbJoint& joint) {
    if (const auto entry = std::ranges::find(_entries, &joint, &Entry::joint); entry != _entries.end()) {
        Release(*entry);
    }
}

void Joints::Release(const RigidBody& body) {
    for (Entry& entry : _entries) {
        if (entry.joint->_body.Get() == &body || entry.joint->_connectedBody.Get() == &body) {
            Release(entry);
        }
    }
}

bool Joints::Connects(const RigidBody* a, const RigidBody* b) const {
    return a && b && std::ranges::any_of(_entries, [&](const Entry& entry) {
               const RigidBody* own = entry.joint->_body.Get();
               const RigidBody* other = entry.joint->_connectedBody.Get();
               return (own == a && other == b) || (own == b && other == a);
           });
}

void Joints::Update(float seconds) {
    for (Entry& entry : _entries) {
        Update(entry, seconds);
    }
}

void Joints::Update(Entry& entry, float seconds) {
    const LimbJoint& joint = *entry.joint;
    RigidBody* own = joint._body.Get();
    RigidBody* other = joint._connectedBody.Get();
    Actor* ownActor = Solver::ActorOf(own);
    Actor* otherActor = Solver::ActorOf(other);
    const bool hasBothEnds = own && own->IsLive() && own != other && (other ? other->IsLive() : joint._holdsToWorld);
    if (!hasBothEnds || (!ownActor && !otherActor)) {
        return;
    }

    const btTransform ownFrame = FrameOn(own, joint._frame);
    const btTransform otherFrame = FrameOn(other, joint._connectedFrame);
    auto& constraint = entry.constraint;
    if (!constraint) {
        constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            otherActor ? *otherActor : _ground, ownActor ? *ownActor : _ground, otherFrame, ownFrame, RO_XYZ);
        _world.addConstraint(constraint.get());
        WakeEnds(joint);
    } else if ((!ownActor && !(ownFrame == constraint->getFrameOffsetB())) ||
               (!otherActor && !(otherFrame == constraint->getFrameOffsetA()))) {
        constraint->setFrames(otherFrame, ownFrame);
        WakeEnds(joint);
    }

    constraint->calculateTransforms();
    const JointLimits& limits = joint._limits;
    Limit(*constraint, Twist, limits.lowTwist, limits.highTwist, seconds);
    Limit(*constraint, Swing1, Mirrored(limits.swing1), limits.swing1, seconds);
    Limit(*constraint, Swing2, Mirrored(limits.swing2), limits.swing2, seconds);
}

void Joints::Release(Entry& entry) {
    if (entry.constraint) {
        _world.removeConstraint(entry.constraint.get());
        entry.constraint.reset();
        WakeEnds(*entry.joint);
    }
}

void Joints::WakeEnds(const LimbJoint& joint) const {
    for (const RigidBody* body : {joint._body.Get(), joint._connectedBody.Get()}) {
        if (Actor* actor = Solver::ActorOf(body)) {
            _solver.Wake(*actor);
        }
    }
}

} // namespace fennick::inline engine::detail
