/*
 * Fades a canvas group between two alpha values and can shrink a second object during the hide.
 * The base class starts and cancels the transitions; the fade tween alone carries the completion
 * back to it. The scale from before a shrink is remembered until the next show restores it.
 */
#include "presentation/roots/CanvasGroupRoot.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"
#include "engine/tween/Motions.h"
#include "foundation/math/FloatExtensions.h"

namespace fennick::presentation {

void CanvasGroupRoot::Describe(TypeBuilder<CanvasGroupRoot>& type) {
    type.Namespace("Corvane.Misc.RootProviders.Runtime.DifferentTypes")
        .Base<UIRootProvider>()
        .Field("_canvasGroup", &CanvasGroupRoot::_canvasGroup)
        .Field("_minMaxValues", &CanvasGroupRoot::_minMaxValues)
        .Field("_animationDuration", &CanvasGroupRoot::_animationDuration)
        .Field("_scaleTarget", &CanvasGroupRoot::_scaleTarget)
        .Field("_hiddenScale", &CanvasGroupRoot::_hiddenScale)
        .AfterRead([](CanvasGroupRoot& root) {
            Expect(root._animationDuration >= 0, "a duration of 0 or more");
            Expect(root._hiddenScale >= 0, "a hidden scale of 0 or more");
        });
}

// False for the whole fade in, until the alpha is about MaxValue(), so callers tell a running show
// apart by IsShowing.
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

void CanvasGroupRoot::StopTransition() {
    _fade.Kill();
    _shrink.Kill();
}

void CanvasGroupRoot::RestoreScale() {
    if (_shownScale && _scaleTarget) {
        _scaleTarget->GetTransform().SetLocalScale(*_shownScale);
    }
    // Forgetting the scale lets the next hide record the current one, including any change made
    // while shown.
    _shownScale.reset();
}

void CanvasGroupRoot::ShowOverride(Callback onComplete) {
    // Before the root wakes, so that whatever grows the target on enabling starts from its own scale.
    RestoreScale();
    // Set before activation, so that the group does not appear at its old alpha first.
    _canvasGroup->SetAlpha(MinValue());
    _canvasGroup->Owner().SetActive(true);
    _fade = TweenAlpha(*_canvasGroup, MaxValue(), _animationDuration).WithUnscaledTime().Then(std::move(onComplete));
}

void CanvasGroupRoot::HideOverride(Callback onComplete) {
    if (_scaleTarget && _hiddenScale != 1) {
        Transform& transform = _scaleTarget->GetTransform();
        // Recorded only once. If a hide from 1 to 0.8 is cut off at 0.9 and begun again, a fresh
        // reading would aim at 0.72 and later restore 0.9 instead of 1.
        if (!_shownScale) {
            _shownScale = transform.LocalScale();
        }
        // Has no callback of its own: it runs as long as the fade, which reports the end.
        _shrink = TweenScale(transform, *_shownScale * _hiddenScale, _animationDuration)
                      .WithEase(Ease::InBack)
                      .WithUnscaledTime();
    }
    _fade = TweenAlpha(*_canvasGroup, MinValue(), _animationDuration).WithUnscaledTime().Then(std::move(onComplete));
}

void CanvasGroupRoot::OnEnabled(Callback onComplete) {
    // Needed for ShowInstantly, which does not pass through ShowOverride; after a normal show
    // there is nothing left to restore.
    RestoreScale();
    _canvasGroup->SetAlpha(MaxValue());
    onComplete();
}

void CanvasGroupRoot::OnDisabled(Callback onComplete) {
    _canvasGroup->SetAlpha(MinValue());
    onComplete();
}

} // namespace fennick::presentation
