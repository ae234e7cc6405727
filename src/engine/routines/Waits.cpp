/*
 * Notes in the shared run where a suspended routine goes on and from which frame, while the timed
 * waits fix their deadline when made.
 */
#include "engine/routines/Waits.h"

#include "engine/core/Time.h"
#include "engine/routines/RoutineRun.h"

namespace fennick::inline engine {

void Wait::await_suspend(Routine::Coroutine routine) {
    RoutineRun& run = *routine.promise().run;
    run.resumePoint = routine;
    run.wait = this;
    run.phase = _phase;
    switch (_phase) {
    case RoutinePhase::AfterPhysicsStep:
        // Rules out only the frame the routine was started in: started in frame 10, it can resume
        // from frame 11, and later waits may end in the frame they began.
        run.firstResumeFrame = run.startFrame + 1;
        break;
    case RoutinePhase::AfterUpdates:
        run.firstResumeFrame = Time::Get().Frame() + 1;
        break;
    case RoutinePhase::EndOfFrame:
        // Sets no lower limit, so the end of the current frame will do. A wait made during that
        // pass has had its turn and stays for the next.
        run.firstResumeFrame = 0;
        break;
    }
}

Seconds::Seconds(double seconds) : _deadline(Time::Get().Now() + seconds) {}

bool Seconds::IsOver() {
    return HasReached(Time::Get().Now(), _deadline);
}

UnscaledSeconds::UnscaledSeconds(double seconds) : _deadline(Time::Get().UnscaledNow() + seconds) {}

bool UnscaledSeconds::IsOver() {
    return HasReached(Time::Get().UnscaledNow(), _deadline);
}

} // namespace fennick::inline engine
