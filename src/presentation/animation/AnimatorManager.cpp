/*
 * Plays animator states by name and times callbacks against them with routines. Every play goes
 * through `PlayAnimation`, where the last name played decides whether the animator is called at
 * all; the callback variants wait and call back either way. They wait for a given time, or for a
 * length worked out from the animator's current or next state. Each call starts a routine of its
 * own, and a later call does not cancel an earlier one.
 */
#include "presentation/animation/AnimatorManager.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

#include <algorithm>

namespace fennick::presentation {

namespace {
// The shortest wait, which also stands in for a state that is not found.
constexpr float ShortestDelay = 0.01f;
} // namespace

void AnimatorManager::Describe(TypeBuilder<AnimatorManager>& type) {
    type.Field("animator", &AnimatorManager::animator)
        .Field("runtimeAnimator", &AnimatorManager::runtimeAnimator)
        .Field("controllerParameter", &AnimatorManager::controllerParameter)
        .Operation<std::string>("PlayAnimation",
                                [](AnimatorManager& manager, const std::string& name) { manager.PlayAnimation(name); });
}

void AnimatorManager::PlayAnimation(const std::string& _name, int _layer, int _normalizedTime, bool _ignoreLaunched) {
    // Compared with the remembered name, not with the animator's state: asking for "Run" twice
    // plays it once, even if it has finished since or the layer differs.
    if (_name != curAnimName || _ignoreLaunched) {
        animator->Play(_name, _layer, static_cast<float>(_normalizedTime));
        curAnimName = _name;
    }
}

void AnimatorManager::PlayAnimationWithCallback(const std::string& _name, int _layer, Callback _callback,
                                                bool _ignoreLaunched) {
    StartRoutine(PlayWithCallback(_name, _layer, std::move(_callback), _ignoreLaunched));
}

void AnimatorManager::PlayAnimationWithCallbackInTime(const std::string& _name, int _layer, Callback _callback,
                                                      float _time, bool _ignoreLaunched) {
    PlayAnimation(_name, _layer, 0, _ignoreLaunched);
    StartRoutine(DelayedAction(std::move(_callback), _time));
}

void AnimatorManager::PlayAnimationWithCustomCallbackInTime(const std::string& _name, int _layer, float _customTime,
                                                            Callback _onTime, Callback _onFinish,
                                                            bool _ignoreLaunched) {
    StartRoutine(
        PlayWithCustomCallback(_name, _layer, _customTime, std::move(_onTime), std::move(_onFinish), _ignoreLaunched));
}

std::optional<PlayingState> AnimatorManager::FindState(const std::string& name) {
    // Only layer 0 is looked at, whatever layer the state was played on.
    for (std::optional<PlayingState> state : {animator->CurrentState(0), animator->NextState(0)}) {
        // The current state is tried first, so in a transition between two states of one name the
        // outgoing one counts.
        if (state && state->name == name) {
            return state;
        }
    }
    return std::nullopt;
}

float AnimatorManager::GetStateLengthByName(const std::string& _name) {
    if (const std::optional<PlayingState> state = FindState(_name)) {
        return state->length;
    }
    Log::Info("State length not found!");
    return ShortestDelay;
}

float AnimatorManager::GetStateSpeedMultiplierByName(const std::string& _name) {
    if (const std::optional<PlayingState> state = FindState(_name)) {
        return state->speed;
    }
    Log::Info("State speed multiplier not found!");
    return 1;
}

// The name and callback are taken by value because the routine goes on after its caller has
// returned.
Routine AnimatorManager::PlayWithCallback(std::string name, int layer, Callback callback, bool ignoreLaunched) {
    PlayAnimation(name, layer, 0, ignoreLaunched);
    // The lookup needs the animator to report the state as current or next, so two frame ends pass
    // before it is asked.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // A length of 2 at speed 0.5 gives 4 seconds, counted from here. A state that is not found
    // gives 0.01 / 1, so the callback still comes, almost at once.
    const float delay = GetStateLengthByName(name) / GetStateSpeedMultiplierByName(name);
    co_await DelayedAction(std::move(callback), delay);
}

Routine AnimatorManager::PlayWithCustomCallback(std::string name, int layer, float customTime, Callback onTime,
                                                Callback onFinish, bool ignoreLaunched) {
    PlayAnimation(name, layer, 0, ignoreLaunched);
    co_await EndOfFrame();
    co_await EndOfFrame();
    const float animLength = GetStateLengthByName(name) / GetStateSpeedMultiplierByName(name);
    const float delay = customTime;
    co_await Seconds(std::max(delay, ShortestDelay));
    onTime();
    // With 2 seconds of animation and a custom time of 0.5, `onFinish` comes 1.5 seconds after
    // `onTime`. A custom time of 3 would leave -1, which is raised to 0.01, so the order of the
    // two holds.
    co_await Seconds(std::max(animLength - delay, ShortestDelay));
    onFinish();
}

Routine AnimatorManager::DelayedAction(Callback action, float delay) {
    // Zero and negative delays are raised, not refused: the action still runs.
    if (delay < ShortestDelay) {
        Log::Error("Invalid delay!");
        delay = ShortestDelay;
    }
    co_await Seconds(delay);
    action();
}

} // namespace fennick::presentation
