/*
 * Registers the bolt's figures in two places: the ricochet count belongs to the stats of a level,
 * while the ricochet distance is one value for the whole spell.
 */
#include "sandbox/weapons/lighting/LightingData.h"

namespace fennick::sandbox {

void LightingStat::Describe(TypeBuilder<LightingStat>& type) {
    type.Base<StatBase>().Namespace(LightingNamespace).Field("_ricochetCount", &LightingStat::_ricochetCount);
}

void LightingData::Describe(TypeBuilder<LightingData>& type) {
    type.Base<SpellDataBase<LightingStat>>()
        .Namespace(LightingNamespace)
        .Field("_maxDistanceToRicochet", &LightingData::_maxDistanceToRicochet);
}

} // namespace fennick::sandbox
