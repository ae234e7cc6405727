/*
 * Drives show and hide by setting animator triggers and leaves the timing to a router. The router
 * gets the trigger as its start callback and the base class's completion as its end callback, so
 * the root is settled or deactivated only once the router reports the end.
 */
#include "presentation/roots/AnimatorRoot.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void AnimatorRoot::Describe(TypeBuilder<AnimatorRoot>& type) {
    type.Namespace("Veskar.Toolkit.RootProviders.Runtime.DifferentTypes")
        .Base<RootProvider>()
        .Field("_animator", &AnimatorRoot::_animator)
        .Field("_actionRouter", &AnimatorRoot::_actionRouter)
        .Field("_subRoot", &AnimatorRoot::_subRoot)
        .Field("_showTriggerHash", &AnimatorRoot::_showTriggerHash)
        .Field("_hideTriggerHash", &AnimatorRoot::_hideTriggerHash);
}

bool AnimatorRoot::IsActive() const {
    const Handle<SceneObject> root = Root();
    return root && root->IsActiveInHierarchy();
}

Handle<SceneObject> AnimatorRoot::Root() const {
    if (_subRoot) {
        return _subRoot;
    }
    return _animator ? Handle<SceneObject>(_animator->Owner()) : Handle<SceneObject>();
}

void AnimatorRoot::Reset(SceneObject& parent) {
    // If either reference is missing, both are looked up again. The sub root is optional and is
    // not filled in.
    if (!IsValid()) {
        _animator = parent.FindInChildren<Animator>(Search::All);
        _actionRouter.SetValue(parent.FindInChildren<IActionLifetimeRouter>(Search::All));
    }
}

void AnimatorRoot::ShowOverride(Callback onComplete) {
    // Comes before Init, because the router may call the start callback at once and the trigger
    // should reach an animator that is already active.
    Root()->SetActive(true);
    _actionRouter->Init(
        [animator = _animator, trigger = _showTriggerHash] {
            // The lambda holds its own handle instead of this, so it does not depend on the
            // provider still existing.
            if (animator) {
                animator->SetTrigger(trigger);
            }
        },
        std::move(onComplete));
}

void AnimatorRoot::HideOverride(Callback onComplete) {
    _actionRouter->Init(
        [animator = _animator, trigger = _hideTriggerHash] {
            if (animator) {
                animator->SetTrigger(trigger);
            }
        },
        std::move(onComplete));
}

} // namespace fennick::presentation
