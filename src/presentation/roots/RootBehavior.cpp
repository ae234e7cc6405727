/*
 * Puts a replaceable show and hide strategy on a scene object and forwards requests to it.
 * Enabling the component first lets an incomplete strategy find its references, then shows it.
 */
#include "presentation/roots/RootBehavior.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/roots/TransformRoot.h"

namespace fennick::presentation {

void RootBehavior::Describe(TypeBuilder<RootBehavior>& type) {
    type.Namespace("Veskar.Toolkit.RootProviders.Runtime.Behaviors")
        .Field("_root", &RootBehavior::_root)
        .AfterRead([](RootBehavior& behavior) { Expect(!!behavior._root, "a root provider"); })
        .Operation("Show", [](RootBehavior& behavior) { behavior.Show(); })
        .Operation("Hide", [](RootBehavior& behavior) { behavior.Hide(); })
        .Operation("ShowInstantly", &RootBehavior::ShowInstantly)
        .Operation("HideInstantly", [](RootBehavior& behavior) { behavior.HideInstantly(); })
        .Operation("Reset", &RootBehavior::Reset);
}

// The strategy is never null from here on, which the forwarding methods rely on.
RootBehavior::RootBehavior() : _root(std::make_unique<TransformRoot>()) {}

void RootBehavior::OnEnable() {
    if (!_root->IsValid()) {
        Reset();
    }
    Show();
}

void RootBehavior::Show(Callback onComplete) {
    // When TryShow refuses, because the root is already shown or on its way, onComplete is not
    // called.
    _root->TryShow(std::move(onComplete));
}

void RootBehavior::Hide(Callback onComplete) {
    _root->TryHide(std::move(onComplete));
}

void RootBehavior::ChangeType(std::unique_ptr<RootProvider> newRoot) {
    if (!newRoot) {
        throw NullReferenceError("Root is null!");
    }
    // Destroying the old strategy also voids its pending completions. The new one gets its
    // references only from Reset or the next OnEnable.
    _root = std::move(newRoot);
}

void RootBehavior::Reset() {
    _root->Reset(Owner());
}

void RootBehaviorRouter::Describe(TypeBuilder<RootBehaviorRouter>& type) {
    type.Namespace("Veskar.Toolkit.RootProviders.Runtime.Behaviors").Field("_behavior", &RootBehaviorRouter::_behavior);
}

} // namespace fennick::presentation
