#pragma once

#include "meta/unlocks/IUnlockable.h"
#include "persistence/analytics/VariableData.h"

namespace fennick::meta {

/// Matches once one figure of a tracked variable has reached a target.
class CheckTrackingVariable final : public IUnlockCondition {
public:
    static void Describe(TypeBuilder<CheckTrackingVariable>& type);

    bool IsMatch() const override { return Variable.GetData().GetValue(TrackingType) >= Target; }

    persistence::TrackingVariable Variable;
    persistence::TrackingType TrackingType = persistence::TrackingType::Max;
    float Target = 0;
};

} // namespace fennick::meta
