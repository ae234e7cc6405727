#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenUpdate.h"

namespace fennick::inline engine {

struct TweenRun;

/// How a looping tween gets back to its start.
enum class TweenLoop { Restart, BackAndForth };

/// Refers to a change over time; Motions.h starts them. Dropping this leaves the change running, and every
/// operation is safe on one that is over or was never started.
///
///     _grow = TweenScale(transform, Vector3(1), 0.2f).WithEase(Ease::OutBack).Then({this, &Bubble::OnGrown});
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// `OutQuad` unless this says otherwise.
    Tween WithEase(Ease ease) const;
    Tween WithUpdate(TweenUpdate update) const;
    Tween WithUnscaledTime(bool isUnscaled = true) const;

    /// `laps` counts the first, and each way of a `BackAndForth`.
    Tween WithLoops(int laps, TweenLoop loop = TweenLoop::Restart) const;

    /// What to call after the last step, by when the tween no longer runs. Replaces any earlier callback.
    Tween Then(Callback completed) const;

    bool IsRunning() const;

    /// Ends it where it is, without its callback.
    void Kill() const;

private:
    friend class Tweens;

    explicit Tween(TweenRun& run);

    template <class Value>
    Tween With(Value TweenRun::* setting, Value value) const;

    Handle<TweenRun> _run;
};

} // namespace fennick::inline engine
