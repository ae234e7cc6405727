#include "app/Install.h"

#include "engine/data/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "persistence/PersistenceTypes.h"

namespace fennick::app {

void Install(Engine&) {
    TypeRegistry& types = TypeRegistry::Get();
    foundation::RegisterTypes(types);
    persistence::RegisterTypes(types);
}

} // namespace fennick::app
