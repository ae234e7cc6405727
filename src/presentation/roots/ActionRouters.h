#pragma once

#include "engine/core/Delegate.h"
#include "foundation/behaviors/ExtendedBehavior.h"

namespace fennick::presentation {

/// Tells when something, such as an animation, has started and when it has ended.
class IActionLifetimeRouter {
public:
    virtual ~IActionLifetimeRouter() = default;

    /// Replaces the callbacks of an earlier call that have not come yet.
    virtual void Init(Callback onStarted, Callback onCompleted) = 0;
};

/// Passes on the start and the end as the animation's events report them.
class AnimatedActionRouter final : public Component, public IActionLifetimeRouter {
public:
    static void Describe(TypeBuilder<AnimatedActionRouter>& type);

    /// Starts at once, unless `_callOnStarted` is off.
    void Init(Callback onStarted, Callback onCompleted) override;

    // For the clips' events. Each calls back at most once for each `Init`.
    void OnStarted();
    void OnCompleted();

private:
    void OnDestroy() override;

    bool _callOnStarted = true;
    Callback _started;
    Callback _completed;
};

/// Starts at once and ends after a fixed time.
class DelayedActionRouter final : public foundation::ExtendedBehavior<>, public IActionLifetimeRouter {
public:
    static void Describe(TypeBuilder<DelayedActionRouter>& type);

    void Init(Callback onStarted, Callback onCompleted) override;

private:
    void OnDestroy() override { StopRoutines(); }
    void OnCompleted(const Callback& onComplete);

    /// Seconds of game time.
    float _delay = 0.2f;
};

} // namespace fennick::presentation
