/*
 * Shows or hides a group through alpha and pointer blocking, on a canvas group that is looked up
 * once and then kept.
 */
#include "foundation/ui/UIGroupBehavior.h"

#include "engine/scene/SceneObject.h"

namespace fennick::foundation {

void UIGroupBehavior::Describe(TypeBuilder<UIGroupBehavior>& type) {
    type.Namespace("Core.UI.Main")
        .Requires<CanvasGroup>()
        .Field("_canvasGroup", &UIGroupBehavior::_canvasGroup)
        .Operation("SetActive", &UIGroupBehavior::SetActive);
}

Handle<CanvasGroup> UIGroupBehavior::Group() {
    if (!_canvasGroup) {
        _canvasGroup = Owner().Find<CanvasGroup>();
    }
    return _canvasGroup;
}

void UIGroupBehavior::SetActive(bool isActive) {
    // Going through Group() lets this work even before OnCreate has run.
    CanvasGroup& group = *Group();
    group.SetAlpha(isActive ? 1 : 0);
    group.SetBlocksPointer(isActive);
}

} // namespace fennick::foundation
