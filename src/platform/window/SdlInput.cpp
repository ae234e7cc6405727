/*
 * Turns single SDL events into the engine's input events. Keys are looked up in a table of runs,
 * while mouse and finger places are first made shares of the window and then pixels with y running
 * up. Events without a counterpart give `nullopt`, so the caller can offer it whatever SDL
 * delivers.
 */
#include "platform/window/SdlInput.h"

#include <SDL.h>

namespace fennick::platform {
namespace {

/// Keys that follow one another in both numberings.
struct KeyRun {
    SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
    Key key = Key::None;
    // How many keys the run covers, the first included; 1 for a key that stands alone.
    int count = 1;
};

// Digit 0 stands apart from 1 to 9 because SDL numbers it after 9. Both Return and the keypad's
// Enter give `Key::Return`. A longer run is right only while `Key` lists its keys in SDL's order.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},           {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},       {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_RETURN, Key::Return},     {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},           {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},           {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},        {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},  {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},      {SDL_SCANCODE_RALT, Key::RightAlt},
};

Key KeyAt(SDL_Scancode code) {
    for (const KeyRun& run : KeyRuns) {
        // For the scancode of C, the run that starts at A gives offset 2, and so the key two after
        // `Key::A`. A code below the run gives a negative offset, and one past its end gives at
        // least `count`.
        if (const int offset = code - run.code; offset >= 0 && offset < run.count) {
            return static_cast<Key>(static_cast<int>(run.key) + offset);
        }
    }
    return Key::None;
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vector2 points, Vector2 pixels) {
    // SDL's y runs down. The middle of the point under the mouse stays on the screen when that is turned over.
    const auto fromShare = [&](Vector2 share) { return Vector2(share.x, 1 - share.y) * pixels; };
    // The half aims at the point's middle. In a window 100 points and 200 pixels high, y = 0
    // becomes the share 0.005 and then (1 - 0.005) * 200 = 199, the middle of the top two pixels.
    const auto fromPoint = [&](int x, int y) { return fromShare((Vector2(x, y) + 0.5f) / points); };
    const auto touch = [&](TouchPhase phase) -> std::optional<InputEvent> {
        // A touch pad reports its fingers too, as places on the pad.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
            return std::nullopt;
        }
        // SDL already gives a finger's place as a share of the window, so it needs neither the
        // half nor the division.
        return Touch{event.tfinger.fingerId, phase, fromShare({event.tfinger.x, event.tfinger.y})};
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Goes by the key's place on the keyboard, not by its letter in the user's layout. A key
        // outside the table still makes an event, with `Key::None`.
        return KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    case SDL_MOUSEMOTION:
        return MouseMoveEvent{fromPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons make no event, neither when pressed nor when released.
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return MouseButtonEvent{fromPoint(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_FINGERDOWN:
        return touch(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return touch(TouchPhase::Moved);
    case SDL_FINGERUP:
        return touch(TouchPhase::Ended);
    default:
        return std::nullopt;
    }
}

} // namespace fennick::platform
