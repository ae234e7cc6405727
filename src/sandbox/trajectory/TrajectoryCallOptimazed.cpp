/*
 * Filters the calls to the attached preview: switching on and off goes straight through, while a
 * target goes on only past the configured distance.
 */
#include "sandbox/trajectory/TrajectoryCallOptimazed.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
namespace fennick::sandbox {

void TrajectoryCallOptimazed::Describe(TypeBuilder<TrajectoryCallOptimazed>& type) {
    type.Base<TrajectoryBase>().Field("_attachedTrajectory", &TrajectoryCallOptimazed::_attachedTrajectory);
}

void TrajectoryCallOptimazed::OnCreate() {
    _config = TrajectoryConfig::Instance();
}

void TrajectoryCallOptimazed::EnableTrajectory() {
    _xLastPos = _xyLastPos = Vector3();
    _attachedTrajectory->EnableTrajectory();
}

void TrajectoryCallOptimazed::UpdateTrajectory(Vector3 targetPos) {
    // Measured from the last target passed on, so small moves add up: at a tolerance of 0.1, steps
    // of 0.04 get through on the third, at 0.12.
    if (glm::distance(_xLastPos, targetPos) > _config->StartCalculateToleraste()) {
        _xLastPos = targetPos;
        _attachedTrajectory->UpdateTrajectory(targetPos);
    }
}

void TrajectoryCallOptimazed::DisableTrajectory() {
    _attachedTrajectory->DisableTrajectory();
}

} // namespace fennick::sandbox
