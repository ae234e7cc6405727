/*
 * Hands control between nested routines: awaiting one jumps straight into it, and its end jumps
 * back to the caller, all under one shared RoutineRun.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineRun.h"

namespace fennick::inline engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // The no-op handle returns control to whoever resumed the run: the outermost routine has no
    // caller, and the callers in a stopped run must not go on.
    return promise.caller && !promise.run->isEnded ? promise.caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    RoutineRun* run = caller.promise().run;
    if (run->isEnded) {
        return std::noop_coroutine();
    }
    _coroutine.promise().run = run;
    _coroutine.promise().caller = caller;
    return _coroutine;
}

void Routine::await_resume() const {
    // The exception has waited in the promise since the routine ended, and surfaces here in its
    // caller.
    if (_coroutine && _coroutine.promise().error) {
        std::rethrow_exception(_coroutine.promise().error);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->isEnded;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) {
        run->End();
    }
}

} // namespace fennick::inline engine
