/*
 * Describes the water stat with its push field, and the water spell, which adds no field to its
 * base.
 */
#include "sandbox/weapons/water/WaterData.h"

namespace fennick::sandbox {

void WaterStat::Describe(TypeBuilder<WaterStat>& type) {
    type.Base<StatBase>().Namespace(WaterNamespace).Field("_punchForce", &WaterStat::_punchForce);
}

void WaterData::Describe(TypeBuilder<WaterData>& type) {
    type.Base<SpellDataBase<WaterStat>>().Namespace(WaterNamespace);
}

} // namespace fennick::sandbox
