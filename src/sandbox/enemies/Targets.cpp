/*
 * Offers free functions that look up a target, either the single player or a team's closest
 * opponent, and an error for an unknown choice. Lookups happen on each call and nothing is cached
 * here.
 */
#include "sandbox/enemies/Targets.h"

#include "engine/scene/SceneObject.h"
#include "foundation/guards/Exceptions.h"
#include "foundation/objects/TransformExtensions.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {

Handle<Transform> PlayerTransform() {
    const Handle<SinglePlayer> player = SinglePlayer::Instance();
    return player ? Handle<Transform>(player->GetTransform()) : Handle<Transform>();
}

Handle<Damageable> PlayerDamageable() {
    const Handle<SinglePlayer> player = SinglePlayer::Instance();
    return player ? player->GetDamageable() : Handle<Damageable>();
}

Handle<Damageable> NearestEnemyOf(Damageable::Team team, const Vector3& point) {
    // No filter is passed, so the dead count too, unlike in LookAtNearestEnemy.
    return foundation::FindClosed(Damageable::GetAllEnemysOfTeam(team), point);
}

void ThrowUnknownTarget(std::string_view field, int value) {
    throw foundation::ArgumentOutOfRangeError(field, fmt::format("{} is no target type", value));
}

} // namespace fennick::sandbox
