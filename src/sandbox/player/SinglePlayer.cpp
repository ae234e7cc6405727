/*
 * Registers the player's `_damageable` handle with the type builder under the name `Damageable`,
 * without the underscore.
 */
#include "sandbox/player/SinglePlayer.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::sandbox {

void SinglePlayer::Describe(TypeBuilder<SinglePlayer>& type) {
    type.Field("Damageable", &SinglePlayer::_damageable);
}

} // namespace fennick::sandbox
