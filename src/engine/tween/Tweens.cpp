/*
 * Owns the state of the tweens and moves it on. `Start` appends a run, and `Advance` adds time to
 * the runs of one `TweenUpdate` kind, steps them and finally removes those that are over. Between
 * those points a run is ended by marking it, never by erasing it, because steps and callbacks may
 * start or kill tweens while the list is being walked.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace fennick::inline engine {

namespace {

bool IsFinished(const TweenRun& run) {
    return run.laps != Tween::Endless && HasReached(run.elapsed, static_cast<double>(run.duration) * run.laps);
}

/// How far along the way from its start to its end the tween is, before easing.
float Place(const TweenRun& run) {
    const bool turnsBack = run.loop == TweenLoop::BackAndForth;
    // The end is set exactly instead of computed: an even number of laps back and forth finishes
    // at the start. This also keeps an endless tween of duration 0 from dividing by zero below.
    if (IsFinished(run) || run.duration == 0) {
        return turnsBack && run.laps % 2 == 0 ? 0 : 1;
    }
    // With a duration of 2 and 2.5 elapsed, `Restart` gives 0.25 of the second lap, while
    // `BackAndForth` gets 1.25 and turns it into 0.75 on the way back.
    const double place = std::fmod(run.elapsed / run.duration, turnsBack ? 2 : 1);
    return static_cast<float>(place > 1 ? 2 - place : place);
}

void Step(TweenRun& run) {
    run.step(Eased(run.ease, Place(run)));
    // `isEnded` is set before the callback, which therefore sees the tween as over. If the step
    // has just killed the tween, the exchange returns true and the callback is skipped.
    if (IsFinished(run) && !std::exchange(run.isEnded, true)) {
        std::exchange(run.completed, {})();
    }
}

} // namespace

Tween Tweens::Start(Object& target, float seconds, TweenStep step) {
    TweenRun& run = *_runs.emplace_back(std::make_unique<TweenRun>());
    run.target = target;
    run.component = run.target.As<Component>();
    run.step = std::move(step);
    // Negative and NaN durations become 0, which finishes a tween with a set number of laps at its
    // first step.
    run.duration = seconds > 0 ? seconds : 0;
    return Tween(run);
}

void Tweens::Kill(const Object& target) {
    for (const auto& run : _runs) {
        // The second test finds tweens on components when `target` is their scene object.
        if (run->target.Id() == target.Id() || (run->component && &run->component->Owner() == &target)) {
            run->isEnded = true;
        }
    }
}

std::size_t Tweens::RunningCount() const {
    return std::ranges::count_if(_runs, [](const auto& run) { return !run->IsOver(); });
}

void Tweens::Advance(TweenUpdate update) {
    const Time& time = Time::Get();
    // What a callback starts waits for the next round, so a chain of instant tweens cannot hang the frame.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        // Stays valid when a step starts a tween and the vector grows, since the vector holds
        // pointers to the runs.
        TweenRun& run = *_runs[i];
        if (run.update != update || run.IsOver() || (run.component && run.component->IsDoomed())) {
            continue;
        }
        if (!run.usesUnscaledTime) {
            run.elapsed += time.Delta();
        } else if (update != TweenUpdate::PhysicsStep) {
            run.elapsed += time.UnscaledDelta();
        } else if (time.Scale() > 0) {
            // Takes the scale back out: a delta of 0.02 at a scale of 0.5 counts as 0.04. At a
            // scale of 0 nothing is added.
            run.elapsed += time.Delta() / time.Scale();
        }
        try {
            Step(run);
        } catch (...) {
            // A step or callback that throws ends its own tween only; the loop goes on with the
            // others.
            run.isEnded = true;
            Log::CurrentException(run.target ? "a tween of " + run.target->Label() : "a tween");
        }
    }
    std::erase_if(_runs, [](const auto& run) { return run->IsOver(); });
}

void KillTweens(Handle<Object> target) {
    if (target) {
        Tweens::Get().Kill(*target);
    }
}

} // namespace fennick::inline engine
