/*
 * Posts input events and checks what each frame makes of them. Events wait in a queue, and a frame
 * takes only as many as it can show without losing a change, so a quick click is spread over
 * several frames. The tests therefore compare a whole row of frames, each put into words by a
 * small function, rather than a single state.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace fennick {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// What `look` says in each frame, until one after the last event has shown.
    template <class Look>
    std::vector<std::string> Frames(std::initializer_list<InputEvent> events, Look look) {
        Input& input = Input::Get();
        for (const InputEvent& event : events) {
            input.Post(event);
        }
        std::vector<std::string> seen;
        for (bool isLast = false; !isLast;) {
            // Asked before the step, so one more frame runs after the queue is empty. That frame
            // shows that a press turns into a hold and that typed text does not linger.
            isLast = !input.HasWaitingEvents();
            Step();
            seen.push_back(look(input));
        }
        return seen;
    }
};

std::string Word(ButtonState state) {
    // The changes are tested before the hold, so a button that is both newly pressed and held
    // reads as pressed.
    return state.wasPressed ? "pressed" : state.wasReleased ? "released" : state.isHeld ? "held" : "up";
}

std::string PointerAt(const Input& input) {
    return fmt::format("{} {}", Word(input.Pointer()), input.IsPointerPresent() ? input.PointerPosition().x : -1);
}

TEST_F(InputTest, ClicksQuickerThanAFrameAreAllSeenWhereTheyHappened) {
    // The first frame stops after the press at 2, because the move to 3 would hide where it
    // happened. The move and the release at 4 share the second frame, and the new press at 5 needs
    // a third.
    EXPECT_THAT(Frames({MouseMoveEvent{{1, 0}}, MouseButtonEvent{{2, 0}, true}, MouseMoveEvent{{3, 0}},
                        MouseButtonEvent{{4, 0}, false}, MouseButtonEvent{{5, 0}, true}},
                       PointerAt),
                ElementsAre("pressed 2", "released 4", "pressed 5", "held 5"));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    using enum TouchPhase;
    const auto look = [](const Input& input) {
        std::string text = PointerAt(input);
        for (const Touch& touch : input.Touches()) {
            text += fmt::format(", {} {}", touch.finger, EnumName(touch.phase));
        }
        return text;
    };
    // Finger 8 lands while 7 is down and leaves the pointer alone, and so does the mouse release
    // at 90: the pointer stays held at 2.
    EXPECT_THAT(Frames({Touch{7, Began, {1, 0}}, Touch{8, Began, {50, 0}}, Touch{7, Moved, {2, 0}},
                        MouseButtonEvent{{90, 0}, false}},
                       look),
                ElementsAre("pressed 1, 7 Began, 8 Began", "held 2, 7 Moved, 8 Stationary",
                            "held 2, 7 Stationary, 8 Stationary"));
    // When finger 7 lifts, finger 8 does not take its place. The pointer is gone, which PointerAt
    // writes as -1.
    EXPECT_THAT(Frames({Touch{7, Ended, {3, 0}}, Touch{8, Moved, {60, 0}}}, look),
                ElementsAre("released 3, 7 Ended, 8 Moved", "up -1, 8 Stationary"));
}

TEST_F(InputTest, TypingKeepsItsOrderAndRepeats) {
    const KeyEvent erase{Key::Backspace, true};
    const auto look = [](const Input& input) {
        return Word(input.GetKey(Key::Backspace)) + (input.WasTyped(Key::Backspace) ? " <" : " ") + input.TypedText();
    };
    // A frame shows a typed key before its text, so an erase after "aж" has to wait for the next
    // frame, while "b" after an erase may share one. The second erase is a repeat without a
    // release and gets its own frame, or one of the two would be lost.
    EXPECT_THAT(
        Frames({TextEvent{"a"}, TextEvent{"ж"}, erase, erase, KeyEvent{Key::Backspace, false}, TextEvent{"b"}}, look),
        ElementsAre("up aж", "pressed <", "released <b", "up "));
}

TEST_F(InputTest, ANamedButtonIsHeldWhileAnyOfItsControlsIs) {
    const auto fire = [] { return Word(Input::Get().Button("Fire 1")); };
    PressPointer({});
    EXPECT_EQ(fire(), "pressed");
    // A second control of the same button is no new press, and letting go of the first is no
    // release while the second is still down.
    Play({KeyEvent{Key::LeftControl, true}});
    EXPECT_EQ(fire(), "held");
    ReleasePointer();
    EXPECT_EQ(fire(), "held");
    Play({KeyEvent{Key::LeftControl, false}});
    EXPECT_EQ(fire(), "released");
    EXPECT_THAT([] { Input::Get().Button("Fire 9"); }, ThrowsWith<ArgumentError>("Fire 9"));
}

TEST_F(InputTest, OppositeKeysCancelOnAnAxis) {
    // UpArrow and W feed the same axis, yet together they give 1 and not 2. On the other axis A
    // gives -1, and RightArrow then brings it to 0.
    Play({KeyEvent{Key::A, true}, KeyEvent{Key::UpArrow, true}, KeyEvent{Key::W, true}});
    EXPECT_EQ(Input::Get().GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::Get().GetAxis("Vertical"), 1);
    Play({KeyEvent{Key::RightArrow, true}});
    EXPECT_EQ(Input::Get().GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    // Neither the key nor the finger gets a release event. The loss of focus has to release both,
    // and it marks the pointer as cancelled so that this can be told from a real release.
    Play({KeyEvent{Key::Space, true}, Touch{1, TouchPhase::Began, {}}, FocusLostEvent{}});
    const Input& input = Input::Get();
    EXPECT_TRUE(input.GetKey(Key::Space).wasReleased);
    EXPECT_TRUE(input.Pointer().wasReleased);
    EXPECT_TRUE(input.WasPointerCancelled());
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

} // namespace
} // namespace fennick
