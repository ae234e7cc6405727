#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"

namespace fennick::ui {

/// The dimming laid under each popup. Its wiring fades it in on opening, and out and away on closing.
class PopupBackground final : public Component {
public:
    static void Describe(TypeBuilder<PopupBackground>& type);

    struct CallbackEvents {
        static void Describe(TypeBuilder<CallbackEvents>& type);

        WiredEvent<> OnOpen;
        WiredEvent<> OnClose;
    };

    /// Covers the screen behind the popup.
    Handle<engine::Button> GetButton() const { return _button; }
    CallbackEvents& Callbacks() { return _callbacks; }

    /// The one on its object, found on the first call.
    Handle<engine::CanvasGroup> GetCanvasGroup();

    void OnOpen() const { _callbacks.OnOpen.Invoke(); }
    void OnClose() const { _callbacks.OnClose.Invoke(); }

private:
    Handle<engine::Button> _button;
    CallbackEvents _callbacks;
    Handle<engine::CanvasGroup> _canvasGroup;
};

} // namespace fennick::ui
