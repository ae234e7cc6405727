/*
 * Registers the number of strikes and their lifetime, which is stored in whole milliseconds: 250
 * comes out of `ShotLifetime` as 0.25 seconds.
 */
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeData.h"

namespace fennick::sandbox {

void LightingAirStrikeData::Describe(TypeBuilder<LightingAirStrikeData>& type) {
    type.Base<SpellDataBase<StatBase>>()
        .Namespace(LightingAirStrikeNamespace)
        .Field("_shotLifetimeInMiliseconds", &LightingAirStrikeData::_shotLifetimeInMiliseconds)
        .Field("_shotsCount", &LightingAirStrikeData::_shotsCount);
}

} // namespace fennick::sandbox
