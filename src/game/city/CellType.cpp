/*
 * Describes cell types to the type system: the grid namespace and the two flags under their field
 * names.
 */
#include "game/city/CellType.h"

#include "engine/data/TypeBuilder.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void CellType::Describe(TypeBuilder<CellType>& type) {
    type.Namespace(std::string(GridNamespace))
        .Field("IsBuilding", &CellType::IsBuilding)
        .Field("CanBuildNearby", &CellType::CanBuildNearby);
}

} // namespace fennick::game
