/*
 * Registers the grid object component and its two kinds, which name it as their base; none adds
 * fields, so they differ only by type.
 */
#include "game/city/GridObject.h"

#include "engine/data/TypeBuilder.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void GridObject::Describe(TypeBuilder<GridObject>& type) {
    type.Namespace(std::string(GridCoreNamespace));
}

void Road::Describe(TypeBuilder<Road>& type) {
    type.Namespace(std::string(GridObjectsNamespace)).Base<GridObject>();
}

void Props::Describe(TypeBuilder<Props>& type) {
    type.Namespace(std::string(GridObjectsNamespace)).Base<GridObject>();
}

} // namespace fennick::game
