/*
 * Sweeps a sphere of `_radius` downwards, with no limit on distance, from the component's position
 * and deals the same hit for each collider it strikes. The damageable is sought on the struck
 * object itself, and the exploding object is passed over.
 */
#include "sandbox/damage/Explosion.h"

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <array>
#include <span>

namespace fennick::sandbox {

void Explosion::Describe(TypeBuilder<Explosion>& type) {
    type.Field("_radius", &Explosion::_radius)
        .Field("_damage", &Explosion::_damage)
        .Field("AttackTeam", &Explosion::AttackTeam)
        .Operation("Boom", &Explosion::Boom);
}

void Explosion::Boom() {
    // The hits are this call's own: a damageable that dies of them may set off another explosion meanwhile.
    std::array<CastHit, MaxHits> hits;
    const std::size_t count =
        Physics::Get().CastSphereInto({GetTransform().Position(), -Axis::Up}, _radius, hits, Infinity);
    for (const CastHit& hit : std::span(hits).first(count)) {
        if (!hit.collider) {
            continue;
        }
        // The rigid body's object is asked first, as it need not be the one that holds the
        // collider. A body struck through three colliders is therefore dealt three hits, 15 points
        // at the default damage of 5.
        const Handle<RigidBody> body = hit.collider->Body();
        const SceneObject& struck = body ? body->Owner() : hit.collider->Owner();
        if (&struck == &Owner()) {
            continue;
        }
        if (const Handle<Damageable> damageable = struck.Find<Damageable>()) {
            damageable->DealDamage(_damage, AttackTeam, {});
        }
    }
}

void Explosion::OnDebugDrawSelected(DebugDraw& draw) {
    draw.Sphere(GetTransform().Position(), _radius, Color{1, 0, 0, 0.22f});
}

} // namespace fennick::sandbox
