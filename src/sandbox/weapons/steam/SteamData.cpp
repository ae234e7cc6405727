/*
 * Describes the steam stat and spell to the type system, each with its base, the steam namespace
 * and one field of its own.
 */
#include "sandbox/weapons/steam/SteamData.h"

namespace fennick::sandbox {

void SteamStat::Describe(TypeBuilder<SteamStat>& type) {
    type.Base<WaterStat>().Namespace(SteamNamespace).Field("_lifetimeInMilisecond", &SteamStat::_lifetimeInMilisecond);
}

void SteamData::Describe(TypeBuilder<SteamData>& type) {
    type.Base<SpellDataBase<SteamStat>>().Namespace(SteamNamespace).Field("_disposeTime", &SteamData::_disposeTime);
}

} // namespace fennick::sandbox
