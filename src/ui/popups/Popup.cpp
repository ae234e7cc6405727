/*
 * Runs a popup from its first frame to its destruction. Showing and hiding are left to the root,
 * which calls back when done. Closing takes the popup off its screen's stacks first, then hides
 * it, then raises the close events and destroys the object. Three flags keep this in order: one
 * for the guarded Close, one for a close that has begun, and one for close actions that have run.
 */
#include "ui/popups/Popup.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/roots/TransformRoot.h"
#include "presentation/sound/SoundPlayer.h"
#include "ui/popups/BaseScreen.h"
#include "ui/popups/PopupBackground.h"

#include <algorithm>

namespace fennick::ui {

void Popup::StateEvents::Describe(TypeBuilder<StateEvents>& type) {
    type.Field("Opened", &StateEvents::Opened)
        .Field("Closed", &StateEvents::Closed)
        .Field("ClosedByDefault", &StateEvents::ClosedByDefault)
        .Field("CloseCallbacks", &StateEvents::CloseCallbacks);
}

void Popup::StateEvents::InvokeCloseWithCallback(const std::string& callback) const {
    if (ClosedByCondition.HasListeners()) {
        ClosedByCondition.Invoke(callback);
    }
}

void Popup::Describe(TypeBuilder<Popup>& type) {
    type.Field("_root", &Popup::_root)
        .Field("Callbacks", &Popup::_callbacks)
        .Operation("Close", [](Popup& popup) { popup.Close(); })
        .Operation<bool>("CloseMute", [](Popup& popup, bool isInternalClose) { popup.CloseMute(isInternalClose); })
        .Operation("CloseWithTransition", &Popup::CloseWithTransition)
        .Operation("Reset", &Popup::Reset);
}

void Popup::Reset() {
    auto root = std::make_unique<presentation::TransformRoot>();
    root->Reset(Owner());
    _root = std::move(root);
}

void Popup::OnFirstFrame() {
    // Closed before it could show.
    if (_isClosing) {
        return;
    }
    if (_root) {
        // The opened event waits for the root's callback, while OnStart runs as soon as TryShow
        // returns.
        _root->TryShow({this, [this] { _callbacks.OnOpen(); }});
        OnStart();
    } else {
        _callbacks.OnOpen();
        OnStart();
        Log::Error("root provider equal null");
    }
}

void Popup::Close(bool isInternalClose) {
    if (_isClosed) {
        return;
    }
    _isClosed = true;
    CloseMute(isInternalClose);
    presentation::SoundPlayer::PlaySoundFx("Click");
}

void Popup::CloseMute(bool isInternalClose) {
    const Handle<BaseScreen> parent = _parentScreen ? _parentScreen : BaseScreen::Instance();
    // Done before the hide, so the screen no longer lists the popup while it is still going away.
    if (parent && !parent->IsDoomed()) {
        parent->RemovePopup(*this);
    }
    _isClosing = true;
    const Callback actions{this, [this, isInternalClose] { RunCloseActions(isInternalClose); }};
    // A hide under way is not started again. If TryHide accepts, the actions are left to its
    // callback; if it refuses, they run below at once.
    if (_root && (_root->IsHiding() || _root->TryHide(actions))) {
        return;
    }
    // Never shown: there is no hide to wait for, and none would call back.
    if (_root) {
        _root->HideInstantly();
    }
    actions();
}

void Popup::RunCloseActions(bool isInternalClose) {
    // CloseMute can be called repeatedly, so this lets the events and the destruction happen only
    // once.
    if (std::exchange(_hasClosed, true)) {
        return;
    }
    // Listeners run before the object is destroyed, so they can still use the popup.
    _callbacks.OnClose();
    if (!isInternalClose) {
        _callbacks.ClosedByDefault.Invoke();
    }
    Destroy(Owner());
}

void Popup::CloseWithTransition(const std::string& transition) {
    // An unlisted name is only logged; the signal is still sent with it.
    if (std::ranges::find(_callbacks.CloseCallbacks, transition) == _callbacks.CloseCallbacks.end()) {
        Log::Error("{} not found in the popup", transition);
    }
    _callbacks.ClosedByCondition.Invoke(transition);
}

void PopupWithCondition::Describe(TypeBuilder<PopupWithCondition>& type) {
    type.Base<Popup>();
}

} // namespace fennick::ui
