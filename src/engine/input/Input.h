#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fennick::inline engine {

/// A key, a named button or the pointer, as this frame sees it.
struct ButtonState {
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What the player is doing. It stays the same for a whole frame.
///
/// Nothing goes both down and up in one frame. When events come faster than frames, the later ones wait for the next,
/// so the quickest tap is still seen as a press, where it landed, and then a release.
class Input : public Service<Input> {
public:
    /// The one way in, for the platform and for tests alike. The event shows from the next frame.
    void Post(InputEvent event) { _waiting.push_back(std::move(event)); }

    /// Whether posted events have yet to show.
    bool HasWaitingEvents() const { return !_waiting.empty(); }

    ButtonState GetKey(Key key) const { return _keys.at(static_cast<std::size_t>(key)); }

    /// Pressed this frame, or repeated by the keyboard while held.
    bool WasTyped(Key key) const { return _typedKeys.at(static_cast<std::size_t>(key)); }

    /// This frame's text, in UTF-8. It came after the keys that were typed in this frame.
    const std::string& TypedText() const { return _text; }

    /// "Fire 1", "Jump", "Submit" or "Cancel". Any other name throws an `ArgumentError`.
    ButtonState Button(std::string_view name) const;

    /// "Horizontal" or "Vertical", from the arrows and WASD: -1, 0 or 1. Any other name throws an `ArgumentError`.
    float GetAxis(std::string_view name) const;

    /// The primary pointer: the mouse's main button, or the first finger down, whichever came first.
    ButtonState Pointer() const { return _pointer; }

    /// Where the pointer is, or last was.
    Vector2 PointerPosition() const { return _pointerPosition; }

    /// False until the mouse has moved, and from the frame after the finger lifted: nothing is hovered then.
    bool IsPointerPresent() const { return _isPointerPresent; }

    /// This frame's release was not the player's doing, and should click nothing.
    bool WasPointerCancelled() const { return _wasPointerCancelled; }

    /// The interface calls this in each frame that it has the pointer, which keeps presses from the world behind it.
    void ClaimPointer() { _isPointerClaimed = true; }
    bool IsPointerClaimed() const { return _isPointerClaimed; }

    /// A text field that is being typed into has the keyboard, and shortcuts on keys should then stand aside. It
    /// keeps it to the end of the frame in which the typing ended, so the Return that ends it works nothing else.
    bool IsKeyboardClaimed() const { return _isKeyboardClaimed || _keyboardOwner; }

    /// Until the same owner lets it go, or is destroyed.
    void ClaimKeyboard(Object& owner) {
        _keyboardOwner = &owner;
        _isKeyboardClaimed = true;
    }

    void ReleaseKeyboard(const Object& owner) {
        if (_keyboardOwner.GetObject() == &owner) {
            _keyboardOwner = {};
        }
    }

    /// In the order they began. A lifted one stays for that frame. The mouse is not among them.
    std::span<const Touch> Touches() const { return _touches; }

private:
    friend class Engine;

    void BeginFrame();
    void ForgetLastFrame();

    // Each gives false, and changes nothing, if the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const Touch& event);
    bool Apply(const FocusLostEvent& event);

    void MovePointer(Vector2 position);

    std::vector<InputEvent> _waiting;
    std::array<ButtonState, KeyCount> _keys;
    std::array<bool, KeyCount> _typedKeys = {};
    std::string _text;
    std::vector<Touch> _touches;

    ButtonState _pointer;
    Vector2 _pointerPosition;
    /// Empty while the pointer is the mouse.
    std::optional<std::int64_t> _pointerFinger;
    bool _isPointerPresent = false;
    bool _wasPointerCancelled = false;
    bool _isPointerClaimed = false;
    Handle<Object> _keyboardOwner;
    bool _isKeyboardClaimed = false;
};

} // namespace fennick::inline engine
