/*
 * Feeds made-up SDL events to an offscreen window and checks what the game's input makes of them.
 * Send queues an event, lets the window poll it and runs a frame, after which Input shows the
 * result. The state carries over from one event to the next within a test.
 */
#include "platform/window/Window.h"

#include "platform/window/SdlInput.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace fennick::platform {
namespace {

class WindowTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        _window.PollEvents();
        Step();
    }

    Window _window{{.size = {100, 200}, .isOffscreen = true}};
};

TEST_F(WindowTest, EventsReachTheInputWithYUp) {
    const Input& input = Input::Get();
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_EQ(Screen::Get().Size(), Vector2Int(100, 200));
    EXPECT_FALSE(input.Pointer().isHeld);

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    EXPECT_TRUE(input.Pointer().wasPressed);
    // A mouse position means the middle of its pixel: 10 + 0.5 across, and 200 - 0 - 0.5 from the
    // bottom.
    EXPECT_THAT(input.PointerPosition(), IsNear(Vector2(10.5, 199.5)));

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The left button was never released, so there is a press to cancel.
    EXPECT_TRUE(input.WasPointerCancelled());

    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.25f}});
    // SDL gives fingers as fractions of the window: 0.5 * 100 is 50, and (1 - 0.25) * 200 is 150.
    EXPECT_THAT(input.PointerPosition(), IsNear(Vector2(50, 150)));

    Send({.text = {.type = SDL_TEXTINPUT, .text = "ж"}});
    EXPECT_EQ(input.TypedText(), "ж");

    // SDL puts the 0 after the 9, so a mapping that counts up from 0 would get the digits wrong.
    for (const auto& [code, key] : {std::pair(SDL_SCANCODE_Z, Key::Z), std::pair(SDL_SCANCODE_1, Key::Digit1),
                                    std::pair(SDL_SCANCODE_0, Key::Digit0), std::pair(SDL_SCANCODE_F12, Key::F12)}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}});
        EXPECT_TRUE(input.GetKey(key).wasPressed) << EnumName(key);
    }
}

TEST(TranslateInput, GivesPixelsOnADenseDisplay) {
    const auto event = TranslateInput({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 199}}, {100, 200}, {200, 400});
    // Two pixels to a point: (10 + 0.5) * 2 is 21, and (200 - 199 - 0.5) * 2 is 1.
    EXPECT_THAT(std::get<MouseMoveEvent>(event.value()).position, IsNear(Vector2(21, 1)));
}

} // namespace
} // namespace fennick::platform
