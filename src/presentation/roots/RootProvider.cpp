/*
 * Runs the show and hide protocol that concrete providers plug into. Each transition gets a
 * completion callback stamped with a generation number, and any later transition or instant change
 * raises that number, so a late completion is ignored.
 */
#include "presentation/roots/RootProvider.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void RootProvider::Describe(TypeBuilder<RootProvider>& type) {
    type.Namespace("Misc.RootProviders.Runtime.Base").Abstract();
}

template <class Next>
Callback RootProvider::Begin(Transition transition, Next next) {
    Cancel();
    _transition = transition;
    // A show stamped 1 followed by a hide stamped 2 leaves the show's callback comparing 2 with 1,
    // so it does nothing. The weak pointer expires with the provider, which keeps this from being
    // used after its end.
    return [this, generation = std::weak_ptr(_generation), expected = *_generation, next = std::move(next)]() mutable {
        const auto current = generation.lock();
        if (current && *current == expected) {
            // Cleared before next, since a finished hide calls Cancel through HideInstantly and
            // would otherwise stop the transition that is just completing.
            _transition = Transition::None;
            next();
        }
    };
}

void RootProvider::Cancel() {
    if (_transition != Transition::None) {
        _transition = Transition::None;
        StopTransition();
    }
    ++*_generation;
}

void RootProvider::Show(Callback onComplete) {
    ShowOverride(Begin(Transition::Showing, [this, onComplete] { OnEnabled(onComplete); }));
}

void RootProvider::Hide(Callback onComplete) {
    HideOverride(Begin(Transition::Hiding, [this, onComplete] { HideInstantly(onComplete); }));
}

bool RootProvider::TryShow(Callback onComplete) {
    // A root may still count as active while it hides, so a show is let through then and reverses
    // the hide.
    if ((IsActive() && !IsHiding()) || IsShowing()) {
        return false;
    }
    Show(std::move(onComplete));
    return true;
}

bool RootProvider::TryHide(Callback onComplete) {
    if ((!IsActive() && !IsShowing()) || IsHiding()) {
        return false;
    }
    Hide(std::move(onComplete));
    return true;
}

void RootProvider::ShowInstantly() {
    Cancel();
    Root()->SetActive(true);
    OnEnabled({});
}

void RootProvider::HideInstantly(Callback onComplete) {
    Cancel();
    Root()->SetActive(false);
    OnDisabled(std::move(onComplete));
}

void UIRootProvider::Describe(TypeBuilder<UIRootProvider>& type) {
    type.Namespace("Veskar.Toolkit.RootProviders.Runtime.Base").Base<RootProvider>().Abstract();
}

} // namespace fennick::presentation
