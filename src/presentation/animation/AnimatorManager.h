#pragma once

#include "engine/animation/Animator.h"

namespace fennick::presentation {

/// Plays named states of an animator, and calls back when a state has run its length or at a time into it. The
/// callbacks go with the object: deactivating or destroying it drops them.
class AnimatorManager : public Component {
public:
    static void Describe(TypeBuilder<AnimatorManager>& type);

    /// Unless that state was the last one played through here, or `_ignoreLaunched`.
    void PlayAnimation(const std::string& _name, int _layer = 0, int _normalizedTime = 0, bool _ignoreLaunched = false);

    /// The callback comes when the state has run its length at its speed.
    void PlayAnimationWithCallback(const std::string& _name, int _layer, Callback _callback,
                                   bool _ignoreLaunched = false);

    /// The callback comes `_time` seconds after the play.
    void PlayAnimationWithCallbackInTime(const std::string& _name, int _layer, Callback _callback, float _time,
                                         bool _ignoreLaunched = false);

    /// One callback `_customTime` seconds into the state, and one at its end.
    void PlayAnimationWithCustomCallbackInTime(const std::string& _name, int _layer, float _customTime,
                                               Callback _onTime, Callback _onFinish, bool _ignoreLaunched = false);

    /// In seconds at speed 1, of the current or next state of layer 0 of that name; 0.01 when neither is.
    float GetStateLengthByName(const std::string& _name);

    /// The same for the state's speed; 1 when neither is.
    float GetStateSpeedMultiplierByName(const std::string& _name);

    const std::string& CurrentAnimationName() const { return curAnimName; }

protected:
    Handle<Animator> animator;

private:
    std::optional<PlayingState> FindState(const std::string& name);

    Routine PlayWithCallback(std::string name, int layer, Callback callback, bool ignoreLaunched);
    Routine PlayWithCustomCallback(std::string name, int layer, float customTime, Callback onTime, Callback onFinish,
                                   bool ignoreLaunched);
    Routine DelayedAction(Callback action, float delay);

    Asset<AnimationGraph> runtimeAnimator;
    AnimatorParameter controllerParameter;
    std::string curAnimName;
};

} // namespace fennick::presentation
