/*
 * Maps one spell level's numbers from stored data and builds the box that limits both targeting
 * and flight.
 */
#include "sandbox/weapons/StatBase.h"

namespace fennick::sandbox {

void StatBase::Describe(TypeBuilder<StatBase>& type) {
    type.Field("_damage", &StatBase::_damage)
        .Field("_ragdollVelocity", &StatBase::_ragdollVelocity)
        .Field("_cameraShakePowerMinMax", &StatBase::_cameraShakePowerMinMax)
        .Field("_cameraShakeDuration", &StatBase::_cameraShakeDuration)
        .Field("_scaleMultiplay", &StatBase::_scaleMultiplay)
        .Field("_shotDelayInMiliSecond", &StatBase::_shotDelayInMiliSecond)
        .Field("_shotSpeed", &StatBase::_shotSpeed)
        .Field("_distance", &StatBase::_distance)
        .Field("_cubicDistanceOffset", &StatBase::_cubicDistanceOffset)
        .Field("_cubicDistance", &StatBase::_cubicDistance)
        .Field("_bulletCount", &StatBase::_bulletCount);
}

Bounds StatBase::LifeBox(const Vector3& center) const {
    // The ground size is a 2D vector, so its y becomes the depth on the z axis: {8, 12} gives a
    // box of 8 by 100 by 12, with the same height for every record.
    return Bounds::Around(center, {_cubicDistance.x, 100, _cubicDistance.y});
}

} // namespace fennick::sandbox
