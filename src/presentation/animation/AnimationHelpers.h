#pragma once

#include "engine/animation/Animator.h"

namespace fennick::presentation {

/// Plays one state of an animator on the first frame.
class ForceAnimation final : public Component {
public:
    static void Describe(TypeBuilder<ForceAnimation>& type);

private:
    void OnFirstFrame() override;

    Handle<Animator> _animator;
    std::string _animationName;
};

/// Tells the animator on its object when the game runs in slow or fast motion, by its flag "IsBlur", after setting
/// "Start" on the first frame.
class AnimatorBlur final : public Component {
public:
    static void Describe(TypeBuilder<AnimatorBlur>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Handle<Animator> _animator;
    bool _isBlur = false;
    AnimatorParameter _start = "Start";
    AnimatorParameter _blur = "IsBlur";
};

/// Punches the scale of a transform, from the scale that it had on the first frame.
class PunchScaler final : public Component {
public:
    static void Describe(TypeBuilder<PunchScaler>& type);

    void Scale();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Handle<Transform> _target;
    Vector2 _strength{0.5f, 0.5f};
    /// Seconds.
    float _animationDuration = 0.2f;
    Vector3 _initialScale{1};
};

} // namespace fennick::presentation
