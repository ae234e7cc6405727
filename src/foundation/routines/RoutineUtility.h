#pragma once

#include "engine/core/Delegate.h"
#include "foundation/singletons/SceneSingleton.h"

#include <chrono>

namespace fennick::foundation {

/// Hosts routines for code that has no component of its own, on any thread. A scene has to place one.
class RoutineUtility final : public SceneSingleton<RoutineUtility> {
public:
    static void Describe(TypeBuilder<RoutineUtility>& type);

    static RoutineHandle Run(Routine enumerator);
    static void StopRunning(const RoutineHandle& routine);

    /// At the end of this frame.
    static RoutineHandle RunAfterOneFrame(Callback action);

    /// After that many ends of a frame; with none to wait for, inside the call.
    static RoutineHandle RunAfterFrameDelay(Callback action, int framesToWait);

    static RoutineHandle RunAfterSecondsDelay(Callback action, float secondsToWait);
    static void RunAfterDelay(Callback action, std::chrono::duration<double> delay);
};

} // namespace fennick::foundation
