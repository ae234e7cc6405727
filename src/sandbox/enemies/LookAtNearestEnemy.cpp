/*
 * Each frame picks the closest living opponent of the damageable's current team and turns the
 * object towards it. The team is read anew each time, so a change of side takes effect on the next
 * update.
 */
#include "sandbox/enemies/LookAtNearestEnemy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/math/Rotations.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "foundation/objects/TransformExtensions.h"

namespace fennick::sandbox {

void LookAtNearestEnemy::Describe(TypeBuilder<LookAtNearestEnemy>& type) {
    type.Field("_damagable", &LookAtNearestEnemy::_damagable);
}

void LookAtNearestEnemy::OnCreate() {
    _iterationFilter.Where([](const Damageable& damageable) { return damageable.IsAlive(); });
}

void LookAtNearestEnemy::OnUpdate() {
    Transform& transform = GetTransform();
    const Handle<Damageable> nearest = foundation::FindClosed(Damageable::GetAllEnemysOfTeam(_damagable->CurrentTeam()),
                                                              transform.Position(), _iterationFilter);
    // With nobody left alive, both the rotation and the last direction stay as they were.
    if (!nearest) {
        return;
    }
    _dir = nearest->GetTransform().Position() - transform.Position();
    // Two objects on the same spot give a zero vector, which defines no facing.
    if (_dir != Vector3()) {
        transform.SetRotation(LookRotation(_dir));
    }
}

void LookAtNearestEnemy::OnDebugDrawSelected(DebugDraw& draw) {
    draw.Ray(GetTransform().Position(), _dir, Color{0, 0, 1, 1});
}

} // namespace fennick::sandbox
