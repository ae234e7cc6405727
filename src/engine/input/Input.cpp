/*
 * Plays queued events into the state of one frame at a time. BeginFrame clears what belonged to
 * the last frame, then applies waiting events in order until an Apply returns false; that event
 * and those behind it wait for the next frame. A press and release that arrive together are thus
 * seen in two frames. Mouse and touch share one pointer, which belongs to a finger while
 * _pointerFinger is set.
 */
#include "engine/input/Input.h"

#include <fmt/core.h>

#include <algorithm>

namespace fennick::inline engine {
namespace {

struct NamedButton {
    std::string_view name;
    Key key;
    bool isAlsoPointer = false;
};

struct NamedAxis {
    std::string_view name;
    std::array<Key, 2> negative;
    std::array<Key, 2> positive;
};

constexpr NamedButton Buttons[] = {
    {"Fire 1", Key::LeftControl, true},
    {"Jump", Key::Space},
    {"Submit", Key::Return},
    {"Cancel", Key::Escape},
};

constexpr NamedAxis Axes[] = {
    {"Horizontal", {Key::LeftArrow, Key::A}, {Key::RightArrow, Key::D}},
    {"Vertical", {Key::DownArrow, Key::S}, {Key::UpArrow, Key::W}},
};

template <class Entry, std::size_t Size>
const Entry& Named(const Entry (&table)[Size], std::string_view name, std::string_view kind) {
    const Entry* entry = std::ranges::find(table, name, &Entry::name);
    if (entry == std::end(table)) {
        throw ArgumentError(fmt::format("There is no input {} \"{}\"", kind, name));
    }
    return *entry;
}

bool HasChanged(const ButtonState& state) {
    return state.wasPressed || state.wasReleased;
}

bool WasHeld(const ButtonState& state) {
    // A state changes at most once a frame, so the earlier value is the current one, flipped if it
    // changed: held and just pressed gives true != true, which is false.
    return state.isHeld != HasChanged(state);
}

ButtonState Transition(bool wasHeld, bool isHeld) {
    return {.isHeld = isHeld, .wasPressed = isHeld && !wasHeld, .wasReleased = wasHeld && !isHeld};
}

void SetHeld(ButtonState& state, bool isHeld) {
    state = Transition(state.isHeld, isHeld);
}

} // namespace

ButtonState Input::Button(std::string_view name) const {
    const NamedButton& button = Named(Buttons, name, "button");
    const ButtonState key = GetKey(button.key);
    const ButtonState pointer = button.isAlsoPointer ? _pointer : ButtonState();
    // Key and pointer are merged before the transition is worked out. Pressing the pointer while
    // the key is held is no new press, and letting go of one while the other stays down is no
    // release.
    return Transition(WasHeld(key) || WasHeld(pointer), key.isHeld || pointer.isHeld);
}

float Input::GetAxis(std::string_view name) const {
    const NamedAxis& axis = Named(Axes, name, "axis");
    const auto push = [this](const std::array<Key, 2>& keys) {
        return GetKey(keys[0]).isHeld || GetKey(keys[1]).isHeld ? 1.0f : 0.0f;
    };
    // Opposite directions cancel out to 0, and two keys for the same direction still give 1.
    return push(axis.positive) - push(axis.negative);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    auto next = _waiting.begin();
    while (next != _waiting.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    _waiting.erase(_waiting.begin(), next);
}

void Input::ForgetLastFrame() {
    for (ButtonState& key : _keys) {
        // Setting the value it already has clears wasPressed and wasReleased.
        SetHeld(key, key.isHeld);
    }
    _typedKeys.fill(false);
    _text.clear();

    // Must come before the phases are reset, or a lifted finger would become stationary and never
    // leave the list.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
    }

    // The finger keeps the pointer through the frame of its release, so the position still counts
    // as present then, and gives it up one frame later.
    if (_pointerFinger && !_pointer.isHeld) {
        _pointerFinger.reset();
        _isPointerPresent = false;
    }
    SetHeld(_pointer, _pointer.isHeld);
    _wasPointerCancelled = false;
    _isPointerClaimed = false;
    _isKeyboardClaimed = static_cast<bool>(_keyboardOwner);
}

bool Input::Apply(const KeyEvent& event) {
    if (event.key == Key::None) {
        return true;
    }
    const auto index = static_cast<std::size_t>(event.key);
    // A press also waits once text has come in, which keeps typing in order: after the text "ab",
    // Return is seen in the next frame. A repeated press of a held key marks it as typed again
    // without setting wasPressed.
    if (HasChanged(_keys.at(index)) || (event.isDown && (_typedKeys[index] || !_text.empty()))) {
        return false;
    }
    SetHeld(_keys[index], event.isDown);
    _typedKeys[index] |= event.isDown;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    _text += event.text;
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    if (HasChanged(_pointer)) {
        return false;
    }
    // While a finger owns the pointer, mouse events are used up without effect.
    if (!_pointerFinger) {
        MovePointer(event.position);
    }
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    if (HasChanged(_pointer)) {
        return false;
    }
    if (!_pointerFinger) {
        MovePointer(event.position);
        SetHeld(_pointer, event.isDown);
    }
    return true;
}

bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        // A finger that is not in the list can only begin; its other events are dropped.
        if (event.phase != TouchPhase::Began) {
            return true;
        }
        // Taking the pointer now would overwrite a release that the game has yet to see.
        if (_pointer.wasReleased) {
            return false;
        }
        _touches.push_back(event);
        // A further finger is tracked as a touch but leaves a held pointer alone.
        if (!_pointer.isHeld) {
            _pointerFinger = event.finger;
            MovePointer(event.position);
            SetHeld(_pointer, true);
        }
        return true;
    }

    // A beginning or an end stays visible for a whole frame. Moves do not wait, so of several in
    // one frame the last one counts.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) {
        return false;
    }
    *touch = event;
    if (_pointerFinger == event.finger) {
        MovePointer(event.position);
        SetHeld(_pointer, !event.IsLifted());
        _wasPointerCancelled = event.phase == TouchPhase::Cancelled;
    }
    return true;
}

bool Input::Apply(const FocusLostEvent&) {
    // Letting go of everything would wipe out changes made in this frame, so the event waits until
    // there are none.
    if (HasChanged(_pointer) || std::ranges::any_of(_keys, HasChanged) ||
        std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }
    for (ButtonState& key : _keys) {
        SetHeld(key, false);
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Cancelled;
    }
    // Read before the pointer is let go, because only a held pointer can be cancelled.
    _wasPointerCancelled = _pointer.isHeld;
    SetHeld(_pointer, false);
    return true;
}

void Input::MovePointer(Vector2 position) {
    _pointerPosition = position;
    _isPointerPresent = true;
}

} // namespace fennick::inline engine
