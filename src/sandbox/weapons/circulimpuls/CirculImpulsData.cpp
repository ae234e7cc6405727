/*
 * Registers the pulse spell's size curve as a field, on top of the base that holds its stats.
 */
#include "sandbox/weapons/circulimpuls/CirculImpulsData.h"

namespace fennick::sandbox {

void CirculImpulsData::Describe(TypeBuilder<CirculImpulsData>& type) {
    type.Base<SpellDataBase<StatBase>>()
        .Namespace(CirculImpulsNamespace)
        .Field("_sizeMultiplyOverLifetime", &CirculImpulsData::_sizeMultiplyOverLifetime);
}

} // namespace fennick::sandbox
