/*
 * Holds a run for each started routine and resumes those whose phase and frame have come. Start
 * takes a routine to its first wait at once, through the same Advance that Resume uses later. An
 * ended run stays listed until a Resume erases it, so indices hold while routines stop one
 * another.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineRun.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::inline engine {

// Routines, and the destructors of their locals, start other routines: hence the loops by index.

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, RoutineLife life) {
    if (routine.await_ready()) {
        return {};
    }
    const auto run = std::make_shared<RoutineRun>();
    // Waits and nested routines find the run through the promise, so this must precede the first
    // resume. The handle is also copied before the move below empties the routine.
    routine._coroutine.promise().run = run.get();
    run->resumePoint = routine._coroutine;
    run->routine = std::move(routine);
    run->owner = &owner;
    run->life = life;
    run->startFrame = Time::Get().Frame();
    _runs.push_back(run);
    Advance(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopAll(owner, RoutineLife::WhileEnabled);
    StopAll(owner, RoutineLife::WhileActive);
    StopAll(owner, RoutineLife::WhileAlive);
}

void RoutineScheduler::StopAll(const Component& owner, RoutineLife life) {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (_runs[i]->owner == &owner && _runs[i]->life == life) {
            _runs[i]->End();
        }
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    const std::uint64_t frame = Time::Get().Frame();
    // The count is taken up front, so routines started during the loop wait for a later call. The
    // reference to a run survives growth of the list, which holds only pointers.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        // The owner is looked at last, since its pointer holds only until the run has ended.
        if (!run.isEnded && run.phase == phase && frame >= run.firstResumeFrame && !run.owner->IsDoomed()) {
            Advance(run);
        }
    }
    std::erase_if(_runs, [](const auto& run) { return run->isEnded; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::ranges::count_if(_runs, [](const auto& run) { return !run->isEnded; });
}

void RoutineScheduler::Advance(RoutineRun& run) {
    run.isExecuting = true;
    try {
        // A new run has no wait yet. The end is checked after IsOver, because a condition may
        // itself stop the routine.
        if ((!run.wait || run.wait->IsOver()) && !run.isEnded) {
            run.resumePoint.resume();
        }
        if (run.routine.await_ready()) {
            run.isEnded = true;
            run.routine.await_resume();
        }
    } catch (...) {
        run.isEnded = true;
        Log::CurrentException("a routine of " + run.owner->Label());
    }
    run.isExecuting = false;
    // A stop during execution only set the flag; the coroutine is now suspended, so its frame can
    // be freed.
    if (run.isEnded) {
        run.End();
    }
}

} // namespace fennick::inline engine
