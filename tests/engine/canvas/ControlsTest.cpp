/*
 * Operates the canvas controls through posted pointer, key and text events and checks values,
 * boxes on the screen and events sent. Each event is followed by a frame, so a Tap takes two.
 * ShowControl places one control in the middle of the screen, optionally with children and a
 * sibling that it refers to by name. It covers pixels 260 to 460 across and 540 to 740 up, which
 * most of the expected numbers are measured from.
 */
#include "CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/PageIndicator.h"
#include "engine/canvas/controls/PagedView.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Time.h"

namespace fennick {
namespace {

using namespace testing;

class CanvasControls : public CanvasFixture {
protected:
    /// The control is 200 pixels square in the middle of the screen.
    template <class T>
    T& ShowControl(std::string_view component, std::string_view children, std::string_view sibling = "{}") {
        // The component goes between two commas and must be a full object. The sibling also
        // follows a comma, which is why its default is an empty object and not nothing.
        Show(fmt::format(R"({{"name": "Control", "children": [{}], "components": [{{"type": "Image"}}, {},
            {{"type": "AnchoredRect", "anchors": "Center", "size": [100, 100]}}]}}, {})",
                         children, component, sibling));
        return On<T>("Control");
    }

    void Type(Key key) {
        // Press and release get a frame each, so the control sees the key go down and then up.
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    static constexpr const char* Knob =
        R"({"name": "Knob", "components": [{"type": "AnchoredRect", "anchors": "Center", "size": [10, 10]}]})";
};

TEST_F(CanvasControls, AToggleFlipsAndTellsItsWiring) {
    auto& toggle = ShowControl<Toggle>(
        R"({"type": "Toggle", "whenOn": "Tick", "ValueChanged": [{"target": "Lamp", "operation": "SetActive"}]})",
        R"({"name": "Tick"}, {"name": "Lamp", "active": false})");
    const auto state = [&] { return std::tuple(toggle.IsOn(), Named("Tick").IsActive(), Named("Lamp").IsActive()); };
    EXPECT_THAT(state(), FieldsAre(false, false, false));
    Tap(Middle);
    EXPECT_THAT(state(), FieldsAre(true, true, true));
    // Tick still follows the new value, but no event is sent, so Lamp stays lit.
    toggle.SetOnSilently(false);
    EXPECT_THAT(state(), FieldsAre(false, false, true));
}

TEST_F(CanvasControls, ASliderFollowsThePointerWithinItsLimits) {
    auto& slider =
        ShowControl<Slider>(R"({"type": "Slider", "min": 10, "max": 20, "knob": "Knob", "fill": "."})", Knob);
    std::vector<float> values;
    slider.ValueChanged.Add([&](float value) { values.push_back(value); });
    // 310 is 50 of 200 pixels from the left edge, a quarter, which gives 10 + 0.25 * 10 = 12.5.
    // The knob is 20 pixels wide and is centred on the pointer.
    Press({310, 640});
    EXPECT_NEAR(On<Image>("Control").FillAmount(), 0.25, 1e-4);
    EXPECT_THAT(Pixels("Knob"), ElementsAre(300, 630, 320, 650));
    // Far outside the control the value stops at 20. The release further out changes nothing and
    // is not reported, and neither is the tap on the disabled slider.
    Send(MouseMoveEvent{{700, 0}});
    Release({710, 0});
    slider.SetInteractable(false);
    Tap(Middle);
    EXPECT_THAT(values, ElementsAre(FloatNear(12.5f, 1e-3f), 20));
}

TEST_F(CanvasControls, AJoystickLeansNoFurtherThanItsRimAndSpringsBack) {
    const auto& stick = ShowControl<Joystick>(R"({"type": "Joystick", "knob": "Knob"})", Knob);
    // 5 pixels of a 100 pixel radius are too few to count as leaning.
    Press(Middle + Vector2(5, 0));
    EXPECT_EQ(stick.Direction(), Vector2());
    Send(MouseMoveEvent{Middle + Vector2(-50, 0)});
    EXPECT_NEAR(stick.Horizontal(), -0.5, 1e-4);
    // The offset is 500 long and is cut back to the rim with its direction kept, (0.6, 0.8). That
    // puts the knob's centre at (420, 720).
    Send(MouseMoveEvent{Middle + Vector2(300, 400)});
    EXPECT_THAT(stick.Direction(), IsNear(Vector2(0.6f, 0.8f)));
    EXPECT_THAT(Pixels("Knob"), ElementsAre(410, 710, 430, 730));
    Release(Middle + Vector2(300, 400));
    EXPECT_EQ(stick.Direction(), Vector2());
}

TEST_F(CanvasControls, ATextFieldEditsSubmitsAndCancels) {
    auto& field = ShowControl<TextField>(R"({"type": "TextField", "label": "Label"})",
                                         R"({"name": "Label", "components": [{"type": "Text", "align": "Left"}]})");
    std::vector<std::pair<std::string, bool>> submits;
    field.Submitted.Add([&](const std::string& text) { submits.emplace_back(text, field.WasCancelled()); });
    // No field is being edited yet, so this text must be lost.
    Send(TextEvent{"unheard"});
    Tap(Middle);
    Send(TextEvent{"Мяяу"});
    // The caret moves in front of the last letter, and Backspace then takes the one before it.
    // These letters take two bytes each in UTF-8, so both steps must go by whole characters.
    Type(Key::LeftArrow);
    Type(Key::Backspace);
    Type(Key::Return);

    // Just inside the left edge, which sets the caret before the first letter.
    Tap({262, 640});
    Send(TextEvent{"a line much longer than the field "});
    EXPECT_THAT(field.GetText(), EndsWith("field Мяу"));
    // The whole line does not fit, so the label shows the part around the caret.
    EXPECT_THAT(On<Text>("Label").GetText(), AllOf(HasSubstr("field"), Not(HasSubstr("line"))));
    Type(Key::Escape);

    Tap(Middle);
    Tap({0, 0});
    Type(Key::Return);
    // The cancelled entry holds the earlier text, without the long line typed in between.
    EXPECT_THAT(submits, ElementsAre(Pair("Мяу", false), Pair("Мяу", true)));
}

/// Counts, after the updates, the presses of Return that were shortcuts.
class ShortcutWatch final : public Component {
public:
    int shortcuts = 0;

private:
    void OnLateUpdate() override {
        const Input& input = Input::Get();
        // Read after the updates, so a Return that ended an edit in this very frame must still
        // find the keyboard claimed.
        shortcuts += input.GetKey(Key::Return).wasPressed && !input.IsKeyboardClaimed() ? 1 : 0;
    }
};

TEST_F(CanvasControls, ATextFieldHasTheKeyboardWhileItEditsAndInTheFrameThatEndsIt) {
    auto& field = ShowControl<TextField>(R"({"type": "TextField", "label": "Label"})",
                                         R"({"name": "Label", "components": [{"type": "Text", "align": "Left"}]})");
    const auto& watch = World::Get().Create("Watch").Add<ShortcutWatch>();
    // Pressed before any edit, so this one is counted. The Return that ends the edit is not, and
    // the one after it is the second.
    Type(Key::Return);
    Tap(Middle);
    EXPECT_TRUE(Input::Get().IsKeyboardClaimed());
    Type(Key::Return);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_FALSE(Input::Get().IsKeyboardClaimed());
    Type(Key::Return);
    EXPECT_EQ(watch.shortcuts, 2);

    Tap(Middle);
    // Removed in the middle of an edit, the field must not leave the keyboard claimed.
    Destroy(field.Owner());
    Step(2);
    EXPECT_FALSE(Input::Get().IsKeyboardClaimed());
}

TEST_F(CanvasControls, AListScrollsFromItsButtonsClipsThemAndSpringsBack) {
    auto& view = ShowControl<ScrollView>(
        R"({"type": "ScrollView", "content": "List", "scrollBar": "../Bar"})",
        R"({"name": "List", "components": [{"type": "Image"}, {"type": "Button"},
            {"type": "AnchoredRect", "anchors": "TopEdge", "size": [0, 400]}]})",
        R"({"name": "Bar", "components": [{"type": "Image"}, {"type": "ScrollBar", "vertical": true},
            {"type": "AnchoredRect", "anchors": "LeftEdge", "size": [10, 0]}]})");
    int clicks = 0;
    On<Button>("List").Clicked.Add([&] { ++clicks; });
    EXPECT_EQ(view.NormalizedPosition(), 1);
    // The list is 800 pixels tall and reaches below the view, but outside the view it cannot be
    // hit.
    EXPECT_EQ(NameAt({360, 500}), "");
    // 5 pixels are too little to start a drag, so the button still gets its click.
    Drag(Middle, Middle + Vector2(0, 5));
    Release(Middle + Vector2(0, 5));
    EXPECT_EQ(clicks, 1);

    // Four moves of 20 pixels. The first one starts the drag without scrolling, and the other
    // three take the top from 740 to 800.
    Drag(Middle, Middle + Vector2(0, 80), 4);
    EXPECT_EQ(Pixels("List")[3], 800);
    Release(Middle + Vector2(0, 80));
    // The list glides on after the release, the bar keeps up with it, and the button gets no click
    // from a drag.
    Step(20);
    EXPECT_GT(Pixels("List")[3], 850);
    EXPECT_EQ(On<ScrollBar>("Bar").Value(), view.NormalizedPosition());
    EXPECT_EQ(clicks, 1);

    // The bar runs along the left edge of the screen, and its foot means the end of the list,
    // whose bottom then meets the view's at 540.
    Tap({5, 1});
    EXPECT_EQ(Pixels("List")[1], 540);
    // Past the end the list gives way only partly, and after the release it returns to 540.
    Drag(Middle, Middle + Vector2(0, 200));
    EXPECT_THAT(Pixels("List")[1], AllOf(Gt(560), Lt(640)));
    Release(Middle + Vector2(0, 200));
    RunFor(1);
    EXPECT_EQ(Pixels("List")[1], 540);
}

TEST_F(CanvasControls, PagesSnapWhileTheGameIsPausedAndTheDotsFollow) {
    auto& view =
        ShowControl<PagedView>(R"({"type": "PagedView", "content": "Pages"})",
                               R"({"name": "Pages", "components": [{"type": "AnchoredRect"}]})",
                               R"({"name": "Dots", "components": [{"type": "PageIndicator", "view": "../Control"}],
            "children": [{"name": "Old", "components": [{"type": "Toggle"}]}]})");
    Time::Get().SetScale(0);
    std::vector<Handle<SceneObject>> pages;
    Destroy(Named("Old"));
    for (const std::string number : {"0", "1", "2"}) {
        pages.emplace_back(World::Get().Create("Page" + number).Add<Image>().Owner());
        Named("Dots").CreateChild("Dot" + number).Add<Toggle>();
    }
    view.SetPages(pages);
    view.JumpToPage(1);
    // The dots were replaced, so the indicator has to collect them again.
    On<PageIndicator>("Dots").Rebuild();
    Step();
    EXPECT_THAT(Pixels("Page1"), ElementsAre(260, 540, 460, 740));

    // Distance, frames and the page it should land on, starting from page 1. A page is 200 pixels
    // wide: 60 pixels slowly fall short of half and return, 150 go on to the next. The third swipe
    // is already on the last page and stays there. A quick 60 turns the page all the same.
    const std::tuple<float, int, int> swipes[] = {{-60, 60, 1}, {-150, 60, 2}, {-150, 4, 2}, {60, 4, 1}, {60, 4, 0}};
    for (const auto& [distance, frames, page] : swipes) {
        Drag(Middle, Middle + Vector2(distance, 0), frames);
        Release(Middle + Vector2(distance, 0));
        // The snapping has to finish although the time scale is 0.
        Step(60);
        EXPECT_EQ(Pixels(fmt::format("Page{}", page))[0], 260) << distance << " in " << frames;
        EXPECT_TRUE(On<Toggle>(fmt::format("Dot{}", page)).IsOn());
    }
    // It works the other way too: switching on a dot turns the page and switches off the old dot.
    On<Toggle>("Dot2").SetOn(true);
    Step();
    EXPECT_EQ(view.CurrentPage(), 2);
    EXPECT_FALSE(On<Toggle>("Dot0").IsOn());
}

} // namespace
} // namespace fennick
