/*
 * Registers the three preview calls as named operations on the abstract base, so wiring reaches
 * whichever derived preview is on the object.
 */
#include "sandbox/trajectory/TrajectoryBase.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::sandbox {

void TrajectoryBase::Describe(TypeBuilder<TrajectoryBase>& type) {
    type.Abstract()
        .Operation("EnableTrajectory", &TrajectoryBase::EnableTrajectory)
        .Operation("UpdateTrajectory", &TrajectoryBase::UpdateTrajectory)
        .Operation("DisableTrajectory", &TrajectoryBase::DisableTrajectory);
}

} // namespace fennick::sandbox
