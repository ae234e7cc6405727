#include "engine/physics/detail/BodyPoses.h"

namespace fennick::inline engine::detail {

void BodyPoses::Remove(RigidBody& body) {
    _displaced.Remove(body);
    _gliding.Remove(body);
}

void BodyPoses::BeginStep() {
    _isInStep = true;
    Settle();
}

void BodyPoses::Interpolate(float blend) {
    _isInStep = false;
    TakeMoves();
    Show(blend);
}

void BodyPoses::TakeMoves() {
    _displaced.Drain([](RigidBody& body) { body.CurrentPose(); });
}

void BodyPoses::Show(float blend) {
    _gliding.ForEach([&](RigidBody& body) { body.Show(blend); });
    // Those have dragged along the bodies below them, such as a limb's, which have poses of their own.
    _displaced.Drain([&](RigidBody& body) { body.Show(blend); });
}

void BodyPoses::Settle() {
    TakeMoves();
    Show(1);
    _gliding.Drain([](RigidBody& body) { body._poseBeforeStep = body._pose; });
}

} // namespace fennick::inline engine::detail
