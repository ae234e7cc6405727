/*
 * Shows and hides a scene object by way of its transform. Showing sets the object active, then
 * hands the transform and the callback to the activation effect; hiding hands them to the
 * deactivation effect. Where the effect slot is empty, the callback runs straight away. Both paths
 * dereference `_root` unchecked, so it must be set first, in data or by `Reset`.
 */
#include "presentation/roots/TransformRoot.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void TransformRoot::Describe(TypeBuilder<TransformRoot>& type) {
    type.Namespace("Misc.RootProviders.Runtime.DifferentTypes")
        .Base<RootProvider>()
        .Field("_root", &TransformRoot::_root)
        .Field("_activationEffect", &TransformRoot::_activationEffect)
        .Field("_deactivationEffect", &TransformRoot::_deactivationEffect);
}

bool TransformRoot::IsActive() const {
    return _root && _root->Owner().IsActive();
}

Handle<SceneObject> TransformRoot::Root() const {
    return _root ? Handle<SceneObject>(_root->Owner()) : Handle<SceneObject>();
}

void TransformRoot::Reset(SceneObject& parent) {
    // A root that is already set is kept; the parent's transform only fills a gap.
    if (!IsValid()) {
        _root = parent.GetTransform();
    }
}

void TransformRoot::ShowOverride(Callback onComplete) {
    _root->Owner().SetActive(true);
    if (_activationEffect) {
        _activationEffect->Apply(*_root, std::move(onComplete));
    } else {
        onComplete();
    }
}

void TransformRoot::HideOverride(Callback onComplete) {
    if (_deactivationEffect) {
        _deactivationEffect->Apply(*_root, std::move(onComplete));
    } else {
        onComplete();
    }
}

void TransformRoot::StopTransition() {
    // Either effect may be under way, and either slot may be empty.
    for (TransformSwitchEffect* effect : {_activationEffect.get(), _deactivationEffect.get()}) {
        if (effect) {
            effect->Dispose();
        }
    }
}

} // namespace fennick::presentation
