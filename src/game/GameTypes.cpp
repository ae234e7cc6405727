#include "game/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/damage/Health.h"
#include "game/damage/HealthProgressBar.h"

namespace fennick::game {

void RegisterTypes(TypeRegistry& types) {
    // Damage and the city.
    types.Add<Health, HealthProgressBar>();
}

} // namespace fennick::game
