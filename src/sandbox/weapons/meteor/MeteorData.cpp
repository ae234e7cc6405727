/*
 * Registers the blast radius, launch angle and impact height with the stats of a level; the spell
 * adds no field of its own.
 */
#include "sandbox/weapons/meteor/MeteorData.h"

namespace fennick::sandbox {

void MeteorStats::Describe(TypeBuilder<MeteorStats>& type) {
    type.Base<StatBase>()
        .Namespace(MeteorNamespace)
        .Field("_aoe", &MeteorStats::_aoe)
        .Field("_angle", &MeteorStats::_angle)
        .Field("_destoyYPos", &MeteorStats::_destoyYPos);
}

void MeteorData::Describe(TypeBuilder<MeteorData>& type) {
    type.Base<SpellDataBase<MeteorStats>>().Namespace(MeteorNamespace);
}

} // namespace fennick::sandbox
