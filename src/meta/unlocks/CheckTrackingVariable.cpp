/*
 * Registers the variable, tracking type and target under their data names, with the unlock
 * condition as the base type.
 */
#include "meta/unlocks/CheckTrackingVariable.h"

namespace fennick::meta {

void CheckTrackingVariable::Describe(TypeBuilder<CheckTrackingVariable>& type) {
    type.Base<IUnlockCondition>()
        .Namespace("Core.Meta.Unlocks")
        .Field("Variable", &CheckTrackingVariable::Variable)
        .Field("TrackingType", &CheckTrackingVariable::TrackingType)
        .Field("Target", &CheckTrackingVariable::Target);
}

} // namespace fennick::meta
