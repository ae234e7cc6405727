#pragma once

#include "engine/core/Service.h"
#include "engine/routines/Waits.h"

#include <vector>

namespace fennick::inline engine {

class Component;

/// Resumes routines in the order they were started. Game code goes through `Component::StartRoutine`.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine, RoutineLife life);
    void StopAll(const Component& owner);
    void StopAll(const Component& owner, RoutineLife life);

    /// Allocates nothing. A routine's exception is logged and ends that routine only.
    void Resume(RoutinePhase phase);

    std::size_t RunningCount() const;

private:
    static void Advance(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

} // namespace fennick::inline engine
