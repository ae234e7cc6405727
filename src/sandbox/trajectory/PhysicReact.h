#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace fennick::sandbox {

/// Reacts to contacts, but not to those that a physics pre-simulation causes: they are ignored for as long as the
/// simulation runs, and until the end of that frame.
class PhysicReact : public Component {
public:
    static void Describe(TypeBuilder<PhysicReact>& type);

    bool IsSimulationEnabled() const { return isSimulationEnabled; }

    /// Switching it on takes effect at once, switching it off at the end of the frame.
    void SetIsSimulationEnabled(bool isEnabled);

protected:
    /// A contact outside a simulation.
    virtual void OnContactEnterSave(const Collision& /*collision*/) {}

private:
    friend class PhysicCalculatedBody;

    void OnCollisionEnter(const Collision& collision) final;
    Routine ClearAtEndOfFrame();

    bool isSimulationEnabled = false;
    RoutineHandle _waiter;
};

} // namespace fennick::sandbox
