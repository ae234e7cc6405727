#include "presentation/roots/CanvasGroupRoot.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"
#include "foundation/math/FloatExtensions.h"

namespace fennick::presentation {

void CanvasGroupRoot::Describe(TypeBuilder<CanvasGroupRoot>& type) {
    type.Namespace("Corvane.Misc.RootProviders.Runtime.DifferentTypes")
        .Base<UIRootProvider>()
        .Field("_canvasGroup", &CanvasGroupRoot::_canvasGroup)
        .Field("_minMaxValues", &CanvasGroupRoot::_minMaxValues)
        .Field("_animationDuration", &CanvasGroupRoot::_animationDuration)
        .AfterRead([](CanvasGroupRoot& root) { Expect(root._animationDuration >= 0, "a duration of 0 or more"); });
}

bool CanvasGroupRoot::IsActive() const {
    return _canvasGroup && _canvasGroup->Owner().IsActive() &&
           foundation::Approximately(_canvasGroup->Alpha(), MaxValue());
}

Handle<SceneObject> CanvasGroupRoot::Root() const {
    return _canvasGroup ? Handle<SceneObject>(_canvasGroup->Owner()) : Handle<SceneObject>();
}

void CanvasGroupRoot::Reset(SceneObject& parent) {
    if (!IsValid()) {
        _canvasGroup = parent.FindInChildren<CanvasGroup>();
    }
}

void CanvasGroupRoot::ShowOverride(Callback onComplete) {
    _canvasGroup->SetAlpha(MinValue());
    _canvasGroup->Owner().SetActive(true);
    _fade = TweenAlpha(*_canvasGroup, MaxValue(), _animationDuration).WithUnscaledTime().Then(std::move(onComplete));
}

void CanvasGroupRoot::HideOverride(Callback onComplete) {
    _fade = TweenAlpha(*_canvasGroup, MinValue(), _animationDuration).WithUnscaledTime().Then(std::move(onComplete));
}

void CanvasGroupRoot::OnEnabled(Callback onComplete) {
    _canvasGroup->SetAlpha(MaxValue());
    onComplete();
}

void CanvasGroupRoot::OnDisabled(Callback onComplete) {
    _canvasGroup->SetAlpha(MinValue());
    onComplete();
}

} // namespace fennick::presentation
