/*
 * Registers the laser's spell data, which adds no fields of its own.
 */
#include "sandbox/weapons/laser/LaserData.h"

namespace fennick::sandbox {

void LaserData::Describe(TypeBuilder<LaserData>& type) {
    type.Base<SpellDataBase<StatBase>>().Namespace(LaserNamespace);
}

} // namespace fennick::sandbox
