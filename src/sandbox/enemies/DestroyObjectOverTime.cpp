/*
 * Starts a single timer on the first frame, which waits `_time` seconds and then destroys the
 * whole owning object, not just this component.
 */
#include "sandbox/enemies/DestroyObjectOverTime.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void DestroyObjectOverTime::Describe(TypeBuilder<DestroyObjectOverTime>& type) {
    type.Field("_time", &DestroyObjectOverTime::_time);
}

void DestroyObjectOverTime::OnFirstFrame() {
    StartRoutine(DestroyLater(_time));
}

Routine DestroyObjectOverTime::DestroyLater(float seconds) {
    co_await Seconds(seconds);
    Destroy(Owner());
}

} // namespace fennick::sandbox
