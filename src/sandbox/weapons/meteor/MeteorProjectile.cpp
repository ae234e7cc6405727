/*
 * Computes a launch velocity once, moves the meteor along its arc by hand, and blasts what lies
 * under it at the spell's height. `InitMeteor` must run before the first `MoveTick`, or the
 * velocity is still zero and the meteor only falls. The shot speed scales the time step for both
 * movement and gravity, so it sets how fast the arc is flown and not its shape.
 */
#include "sandbox/weapons/meteor/MeteorProjectile.h"

#include "engine/physics/Physics.h"
#include "sandbox/weapons/meteor/MeteorData.h"

#include <cmath>

namespace fennick::sandbox {

void MeteorProjectile::Describe(TypeBuilder<MeteorProjectile>& type) {
    type.Base<SimpleProjectile>().Namespace(MeteorNamespace).Field("_velocity", &MeteorProjectile::_velocity);
}

const MeteorStats& MeteorProjectile::Stats() const {
    return SpellDataAs<MeteorData>().Stats();
}

void MeteorProjectile::InitMeteor(float angle) {
    const Vector3 position = Position();
    const float reach = Stat().CircularDistance();
    const Vector3 aim = Target() && glm::distance(Target()->Position(), position) <= reach
                            ? Target()->Position()
                            : position + GetTransform().Forward() * reach;
    _velocity = CalculateVelocity(position, aim, angle);
}

Vector3 MeteorProjectile::CalculateVelocity(const Vector3& from, const Vector3& to, float angle) {
    const float distance = std::hypot(to.x - from.x, to.z - from.z);
    const float height = to.y - from.y;
    const float radians = angle * 0.017453292f;
    const float gravity = glm::length(Physics::Get().Gravity());
    const float slope = std::tan(radians);
    // On level ground, a distance of 20 at 45 degrees under a gravity of 10 gives 200, a speed of
    // about 14.1.
    const float squaredSpeed = (distance + height / slope) * gravity / std::sin(2 * radians);
    // Out of reach the square is negative, and at 0 or 90 degrees it is no number at all.
    if (!std::isfinite(squaredSpeed) || squaredSpeed < 0 || !std::isfinite(slope)) {
        return {};
    }
    // The vector rises by `distance * slope` over `distance`, which is the launch angle.
    return std::sqrt(squaredSpeed) * Normalized(Vector3(to.x - from.x, distance * slope, to.z - from.z));
}

float MeteorProjectile::MoveTick(float dt, float speed) {
    const float step = dt * speed;
    // Moves before gravity is added, so the first step follows the launch direction exactly.
    MoveBy(_velocity * step);
    _velocity += Physics::Get().Gravity() * step;
    const MeteorStats& stats = Stats();
    if (Position().y <= stats.DestroyYPos()) {
        AreaAttack(stats);
        if (SceneObject* blast = CreateHitEffect(Quaternion())) {
            blast->GetTransform().SetLocalScale(Vector3(1.5f * stats.Aoe()));
        }
        Destroy(Owner());
    }
    return step;
}

void MeteorProjectile::AreaAttack(const MeteorStats& stats) {
    // The sphere is swept downwards and not just tested in place, so it also meets bodies below
    // the meteor.
    const std::vector<CastHit> hits = Physics::Get().CastSphereAll({Position(), -Axis::Up}, stats.Aoe());
    for (const CastHit& hit : hits) {
        if (const Handle<Damageable> damageable = hit.collider->Owner().Find<Damageable>()) {
            DealDamage(*damageable);
        }
    }
}

} // namespace fennick::sandbox
