/*
 * Starts and stops routines through the dispatcher, so both happen on the main thread while a
 * caller on another thread waits. The delayed variants wrap their action in a small coroutine and
 * start it the same way.
 */
#include "foundation/routines/RoutineUtility.h"

#include "foundation/routines/Dispatcher.h"

namespace fennick::foundation {
namespace {

// The callback is taken by value, so it lives in the coroutine across the waits. With 0 or fewer
// frames it runs without waiting.
Routine AfterFrames(Callback action, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await EndOfFrame();
    }
    action();
}

Routine AfterSeconds(Callback action, float seconds) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void RoutineUtility::Describe(TypeBuilder<RoutineUtility>& type) {
    type.Namespace("Corvane.Modules.Utils.Routines");
}

RoutineHandle RoutineUtility::Run(Routine enumerator) {
    RoutineHandle started;
    // Invoke returns only once the lambda has run, so the captured references stay valid and the
    // handle is filled before it is returned.
    Dispatcher::Invoke([&] { started = Instance().StartRoutine(std::move(enumerator)); });
    return started;
}

void RoutineUtility::StopRunning(const RoutineHandle& routine) {
    if (!routine.IsEmpty()) {
        Dispatcher::Invoke([&] { routine.Stop(); });
    }
}

RoutineHandle RoutineUtility::RunAfterOneFrame(Callback action) {
    return RunAfterFrameDelay(std::move(action), 1);
}

RoutineHandle RoutineUtility::RunAfterFrameDelay(Callback action, int framesToWait) {
    return Run(AfterFrames(std::move(action), framesToWait));
}

RoutineHandle RoutineUtility::RunAfterSecondsDelay(Callback action, float secondsToWait) {
    return Run(AfterSeconds(std::move(action), secondsToWait));
}

void RoutineUtility::RunAfterDelay(Callback action, std::chrono::duration<double> delay) {
    // The duration converts to seconds from whatever unit the caller used: 250 milliseconds become
    // 0.25. The handle is dropped, so the caller cannot stop this one.
    RunAfterSecondsDelay(std::move(action), static_cast<float>(delay.count()));
}

} // namespace fennick::foundation
