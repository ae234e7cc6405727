#pragma once

#include "sandbox/damage/Damageable.h"

#include <string_view>

namespace fennick::sandbox {

/// The player's object; empty when there is no player.
Handle<Transform> PlayerTransform();

/// The player's damageable; empty when there is no player.
Handle<Damageable> PlayerDamageable();

/// The member of `team`'s enemies nearest to `point`, dead or alive; the first of equally near ones.
Handle<Damageable> NearestEnemyOf(Damageable::Team team, const Vector3& point);

/// For a target choice that is none of the members.
[[noreturn]] void ThrowUnknownTarget(std::string_view field, int value);

} // namespace fennick::sandbox
