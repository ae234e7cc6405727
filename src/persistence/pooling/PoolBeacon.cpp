#include "persistence/pooling/PoolBeacon.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::persistence {

void PoolBeacon::Describe(TypeBuilder<PoolBeacon>& /*type*/) {}

} // namespace fennick::persistence
