/*
 * Reports the start and the end of an action through two callbacks handed over in Init. One router
 * waits for calls from animation events, the other calls the start itself and schedules the end
 * with a timed routine.
 */
#include "presentation/roots/ActionRouters.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void AnimatedActionRouter::Describe(TypeBuilder<AnimatedActionRouter>& type) {
    type.Namespace("Misc.RootProviders.Runtime.Routers")
        .Field("_callOnStarted", &AnimatedActionRouter::_callOnStarted)
        .Operation("OnStarted", &AnimatedActionRouter::OnStarted)
        .Operation("OnCompleted", &AnimatedActionRouter::OnCompleted);
}

void AnimatedActionRouter::Init(Callback onStarted, Callback onCompleted) {
    // Both callbacks are stored before OnStarted can run, since it takes its callback from the
    // field.
    _started = std::move(onStarted);
    _completed = std::move(onCompleted);
    if (_callOnStarted) {
        OnStarted();
    }
}

void AnimatedActionRouter::OnStarted() {
    // The field is emptied before the call, so a callback that calls Init again does not lose the
    // new one. A repeated event finds an empty callback.
    std::exchange(_started, {})();
}

void AnimatedActionRouter::OnCompleted() {
    std::exchange(_completed, {})();
}

void AnimatedActionRouter::OnDestroy() {
    _started = {};
    _completed = {};
}

void DelayedActionRouter::Describe(TypeBuilder<DelayedActionRouter>& type) {
    type.Namespace("Veskar.Toolkit.RootProviders.Runtime.Routers")
        .Base<foundation::ExtendedBehavior<>>()
        .Field("_delay", &DelayedActionRouter::_delay)
        .AfterRead([](DelayedActionRouter& router) { Expect(router._delay >= 0, "a delay of 0 or more"); });
}

void DelayedActionRouter::Init(Callback onStarted, Callback onCompleted) {
    // The end of an earlier start must not end this one too.
    StopRoutines();
    onStarted();
    InvokeAtTime(_delay, {this, [this, onCompleted] { OnCompleted(onCompleted); }});
}

void DelayedActionRouter::OnCompleted(const Callback& onComplete) {
    StopRoutines();
    onComplete();
}

} // namespace fennick::presentation
