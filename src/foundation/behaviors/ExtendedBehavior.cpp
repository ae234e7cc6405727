/*
 * Runs a callback later, after a delay or once a condition holds, by starting a coroutine that
 * lasts only while the component is enabled.
 */
#include "foundation/behaviors/ExtendedBehavior.h"

namespace fennick::foundation {

void ExtendedBehavior<>::Describe(TypeBuilder<ExtendedBehavior>& type) {
    type.Name("ExtendedBehavior").Namespace("Corvane.Modules.Extensions.EngineTypes");
}

RoutineHandle ExtendedBehavior<>::InvokeAtTime(float time, Callback endAction) {
    return StartRoutine(WaitPlugin(time, std::move(endAction)), RoutineLife::WhileEnabled);
}

RoutineHandle ExtendedBehavior<>::InvokeAtCondition(Delegate<bool()> cond, Callback endAction) {
    return StartRoutine(WaitConditionPlugin(std::move(cond), std::move(endAction)), RoutineLife::WhileEnabled);
}

// The parameters are taken by value because the coroutine outlives this call; references could
// dangle after the first wait.
Routine ExtendedBehavior<>::WaitPlugin(float time, Callback endAction) {
    co_await Seconds(time);
    endAction();
}

Routine ExtendedBehavior<>::WaitConditionPlugin(Delegate<bool()> cond, Callback endAction) {
    while (!cond()) {
        // A condition that went with its owner will never hold.
        if (!cond) {
            co_return;
        }
        co_await NextFrame();
    }
    endAction();
    co_await NextFrame();
}

} // namespace fennick::foundation
