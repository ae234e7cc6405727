/*
 * Launches the player towards a target when one of the player's colliders enters the trigger. The
 * launch velocity is worked out once from the two positions and the angle, and physics carries the
 * body from there.
 */
#include "sandbox/obstacles/Booster.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/Vector3Extensions.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {

void Booster::Describe(TypeBuilder<Booster>& type) {
    type.Field("_target", &Booster::_target).Field("_angle", &Booster::_angle);
}

void Booster::Jump(RigidBody& rb) {
    const Vector3 velocity = foundation::CalculateVelocity(rb.Position(), _target->Position(), _angle);
    // Out of reach, the launch has no number to it.
    if (!glm::any(glm::isnan(velocity))) {
        // Replaces the body's velocity instead of adding to it, so the speed of the approach does
        // not alter the throw.
        rb.SetVelocity(velocity);
    }
}

void Booster::OnTriggerEnter(Collider& other) {
    const Handle<SinglePlayer> player = SinglePlayer::Instance();
    // The collider may sit on a child of the player, so the whole hierarchy is accepted.
    if (!player || !other.Owner().IsWithin(player->Owner())) {
        return;
    }
    const Handle<RigidBody> rb = player->Owner().Find<RigidBody>();
    if (!rb) {
        throw NullReferenceError(fmt::format("The player {} has no rigid body, and without one the booster cannot work",
                                             player->Owner().Label()));
    }
    Jump(*rb);
}

void Booster::OnDebugDrawSelected(DebugDraw& draw) {
    // The gizmo may be drawn before a target has been assigned, so an empty one is skipped here.
    if (_target) {
        constexpr Color Red{1, 0, 0};
        draw.Sphere(_target->Position(), 0.2f, Red);
        draw.Line(GetTransform().Position(), _target->Position(), Red);
    }
}

} // namespace fennick::sandbox
