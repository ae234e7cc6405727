/*
 * Registers the background's button and its open and close events under the names its data uses,
 * and looks up the canvas group on demand.
 */
#include "ui/popups/PopupBackground.h"

#include "engine/scene/SceneObject.h"

namespace fennick::ui {

void PopupBackground::CallbackEvents::Describe(TypeBuilder<CallbackEvents>& type) {
    type.Field("OnOpen", &CallbackEvents::OnOpen).Field("OnClose", &CallbackEvents::OnClose);
}

void PopupBackground::Describe(TypeBuilder<PopupBackground>& type) {
    type.Requires<engine::CanvasGroup>()
        .Field("Button", &PopupBackground::_button)
        .Field("Callbacks", &PopupBackground::_callbacks);
}

Handle<engine::CanvasGroup> PopupBackground::GetCanvasGroup() {
    // Only a successful search is kept: while the handle is empty, each call searches the owner
    // again.
    if (!_canvasGroup) {
        _canvasGroup = Owner().Find<engine::CanvasGroup>();
    }
    return _canvasGroup;
}

} // namespace fennick::ui
