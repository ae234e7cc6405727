#pragma once

#include "engine/routines/Waits.h"

#include <cstdint>

namespace fennick::inline engine {

class Component;

/// The scheduler's record of one started routine.
struct RoutineRun {
    /// Frees the routine's locals, or leaves that to the scheduler while they are in use.
    void End() {
        isEnded = true;
        if (!isExecuting) {
            routine = {};
        }
    }

    Routine routine;
    /// Alive until `isEnded`: a component stops its routines before it goes.
    Component* owner = nullptr;
    RoutineLife life = RoutineLife::WhileActive;
    std::uint64_t startFrame = 0;

    /// The innermost routine being awaited, and the wait inside its frame.
    std::coroutine_handle<> resumePoint;
    Wait* wait = nullptr;
    RoutinePhase phase = RoutinePhase::AfterUpdates;
    std::uint64_t firstResumeFrame = 0;

    bool isExecuting = false;
    bool isEnded = false;
};

} // namespace fennick::inline engine
