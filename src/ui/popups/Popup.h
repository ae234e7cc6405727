#pragma once

#include "engine/core/Signal.h"
#include "engine/data/WiredEvent.h"
#include "engine/scene/Component.h"
#include "presentation/roots/RootProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace fennick::ui {

class BaseScreen;
class PopupBackground;

/// A window over a screen, made from a template when it opens and destroyed when it closes. It shows itself
/// through its root provider, tells its wiring when it opens and closes, and closes once, with a click.
class Popup : public Component {
public:
    static void Describe(TypeBuilder<Popup>& type);

    /// What a popup tells its wiring and its opener.
    struct StateEvents {
        static void Describe(TypeBuilder<StateEvents>& type);

        void OnOpen() const { Opened.Invoke(); }
        void OnClose() const { Closed.Invoke(); }

        /// Only while someone listens.
        void InvokeCloseWithCallback(const std::string& callback) const;

        WiredEvent<> Opened;
        WiredEvent<> Closed;
        /// After `Closed`, unless the popup closed itself for a reason of its own.
        WiredEvent<> ClosedByDefault;
        /// The name of a transition.
        Signal<const std::string&> ClosedByCondition;
        /// The transitions that the popup may report.
        std::vector<std::string> CloseCallbacks;
    };

    StateEvents& Callbacks() { return _callbacks; }

    /// The screen that opened it. When there is none, closing tells the current screen.
    Handle<BaseScreen> ParentScreen() const { return _parentScreen; }
    void SetParentScreen(Handle<BaseScreen> screen) { _parentScreen = screen; }

    presentation::RootProvider* Root() const { return _root.get(); }

    void Close() { Close(false); }

    /// Once; later calls do nothing.
    void Close(bool isInternalClose);

    /// Without the click, and without the once-only guard.
    void CloseMute(bool isInternalClose);

    /// Reports the transition to whoever listens, and leaves the popup open.
    void CloseWithTransition(const std::string& transition);

    /// Shows and hides the popup's own object, as a popup that data has given no root does after a reset.
    void Reset();

protected:
    /// The concrete popup's own set-up, inside the call that opens it.
    virtual void OnAwake() = 0;

    /// Its set-up on its first frame, as it begins to show.
    virtual void OnStart() = 0;

    void OnCreate() override { OnAwake(); }
    void OnFirstFrame() override;

private:
    friend class BaseScreen;

    void RunCloseActions(bool isInternalClose);

    std::unique_ptr<presentation::RootProvider> _root;
    StateEvents _callbacks;
    Handle<BaseScreen> _parentScreen;
    /// Its own, so that it takes the right one with it whatever order popups close in.
    Handle<PopupBackground> _background;
    bool _isClosed = false;
    bool _isClosing = false;
    bool _hasClosed = false;
};

/// A popup that can say whether it should open by itself.
class PopupWithCondition : public Popup {
public:
    static void Describe(TypeBuilder<PopupWithCondition>& type);

    virtual bool IsOpen() const = 0;
};

} // namespace fennick::ui
