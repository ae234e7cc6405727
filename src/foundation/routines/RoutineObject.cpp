/*
 * Keeps at most one current run. Each stop or restart raises the run number, and a run that finds
 * its number outdated neither clears the handle nor raises the signal.
 */
#include "foundation/routines/RoutineObject.h"

namespace fennick::foundation {

void RoutineObjectBase::Stop() {
    ++_run;
    std::exchange(_routineHandle, {}).Stop();
}

void RoutineObjectBase::Restart(std::function<Routine()> make) {
    Stop();
    const unsigned run = _run;
    const RoutineHandle started = _owner->StartRoutine(Process(std::move(make), run));
    // The routine can run inside StartRoutine up to its first wait, and a stop or restart made
    // there changes the number; storing this handle would then overwrite a newer one.
    if (run == _run) {
        _routineHandle = started;
    } else {
        started.Stop();
    }
}

Routine RoutineObjectBase::Process(std::function<Routine()> make, unsigned run) {
    co_await make();
    if (run == _run) {
        // Cleared before the signal, so that a listener which starts the routine again keeps its
        // new handle.
        _routineHandle = {};
        Finished.Invoke();
    }
}

} // namespace fennick::foundation
