#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "session/game/GameLogic.h"

namespace fennick::session {

/// Turns the primary pointer into one value that game code reads each frame, while a game is running.
template <class T>
class InputProviderBase : public Component {
public:
    T Value() const { return _value; }
    bool IsPointerDown() const { return _isPointerDown; }

    /// Back to zero, with no press.
    virtual void ClearInput() {
        _value = T();
        _isPointerDown = false;
    }

protected:
    InputProviderBase() = default;

    virtual void OnPonterDown() = 0;
    virtual void UpdateValue() = 0;

    /// While the game session is started. Throws a `NullReferenceError` when the scene has no session.
    static bool IsActive() { return GameLogic::Instance().States().IsStarted(); }

    /// Released in this frame. A press that was still down when the session stopped, and whose release this
    /// provider therefore never saw, counts as released at the next look.
    bool WasReleased() const {
        const ButtonState pointer = Input::Get().Pointer();
        return pointer.wasReleased || (_isPointerDown && !pointer.isHeld && !pointer.wasPressed);
    }

    /// The frame of a provider that follows a drag: a press starts it, a release ends it, and the value is
    /// worked out anew in every frame between.
    void FollowDrag() {
        if (!IsActive()) {
            return;
        }
        if (Input::Get().Pointer().wasPressed) {
            OnPonterDown();
        } else if (WasReleased()) {
            ClearInput();
        }
        if (_isPointerDown) {
            UpdateValue();
        }
    }

    void SetValue(const T& value) { _value = value; }
    void SetPointerDown(bool isDown) { _isPointerDown = isDown; }

private:
    T _value = T();
    bool _isPointerDown = false;
};

} // namespace fennick::session
