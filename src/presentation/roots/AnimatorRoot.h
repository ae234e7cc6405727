#pragma once

#include "engine/animation/Animator.h"
#include "foundation/objects/InterfaceReference.h"
#include "presentation/roots/ActionRouters.h"
#include "presentation/roots/RootProvider.h"

namespace fennick::presentation {

/// Shows and hides through two triggers of an animator; a router tells when the animation is over.
class AnimatorRoot final : public RootProvider {
public:
    static void Describe(TypeBuilder<AnimatorRoot>& type);

    /// Active in the hierarchy, its parents included.
    bool IsActive() const override;

    /// `_subRoot`, or else the animator's object.
    Handle<SceneObject> Root() const override;
    void Reset(SceneObject& parent) override;
    bool IsValid() const override { return _animator && _actionRouter; }

private:
    void ShowOverride(Callback onComplete) override;
    void HideOverride(Callback onComplete) override;

    Handle<Animator> _animator;
    foundation::InterfaceReference<IActionLifetimeRouter, Component> _actionRouter;
    Handle<SceneObject> _subRoot;
    AnimatorParameter _showTriggerHash;
    AnimatorParameter _hideTriggerHash;
};

} // namespace fennick::presentation
