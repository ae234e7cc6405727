#include "sandbox/trajectory/PhysicReact.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
namespace fennick::sandbox {

void PhysicReact::Describe(TypeBuilder<PhysicReact>& type) {
    type.Field("isSimulationEnabled", &PhysicReact::isSimulationEnabled);
}

void PhysicReact::SetIsSimulationEnabled(bool isEnabled) {
    if (isEnabled) {
        isSimulationEnabled = true;
        return;
    }
    _waiter.Stop();
    // It lives on while the object is inactive, or a deactivation would leave every later contact ignored.
    _waiter = StartRoutine(ClearAtEndOfFrame(), RoutineLife::WhileAlive);
}

void PhysicReact::OnCollisionEnter(const Collision& collision) {
    if (!isSimulationEnabled) {
        OnContactEnterSave(collision);
    }
}

Routine PhysicReact::ClearAtEndOfFrame() {
    co_await EndOfFrame();
    isSimulationEnabled = false;
}

} // namespace fennick::sandbox
