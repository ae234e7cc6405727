/*
 * Spawns value views from JSON, hands them numbers and reads back what a user would see. Views in
 * these tests sit in one small object tree built by `SpawnView`; the helpers `Shown`, `Label` and
 * `Picture` read the child "Shown" that the fields under test point at. A view that hides itself
 * does so by switching that child off, so its active state is checked beside the text or fill.
 * Effects that take time move on when a test calls `Step` or `RunFor`; whatever is checked without
 * such a call has to happen inside the call on the view itself.
 */
#include "ui/UiTypes.h"
#include "ui/views/Counters.h"
#include "ui/views/FloatViews.h"
#include "ui/views/RangeViews.h"

#include "engine/math/Rotations.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

#include <cmath>

namespace fennick::ui {
namespace {

using namespace testing;

class ValueViewsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        presentation::RegisterTypes(types);
        RegisterTypes(types);
    }

    /// A view on a canvas, over a child "Shown" that its root provider switches, with a text and an image below; a
    /// "Flag" beside it is for its wiring to switch.
    template <class T>
    T& SpawnView(std::string_view type, std::string_view fields = "") {
        // A type that is not a `ViewBase` is spawned without a "Root" field, so the same helper
        // also serves the counters' JSON. The separating comma is likewise written just when there
        // are extra fields, which keeps the JSON valid.
        constexpr bool isView = std::derived_from<T, ViewBase>;
        // The text is a format string, so the braces of the JSON are doubled; the four single
        // pairs take the type, the root, the comma and the fields, in that order.
        SceneObject& canvas =
            Spawn(fmt::format(R"({{"components": [{{"type": "Canvas"}}], "children": [{{"name": "View",
            "components": [{{"type": "{}"{}{}{}}}],
            "children": [{{"name": "Shown", "components": [{{"type": "Text"}}, {{"type": "Image"}}, {{"type": "Slider"}}],
                "children": [{{"name": "Arrow", "rotation": [10, 20, 30]}}]}}]}}, {{"name": "Flag"}}]}})",
                              type, isView ? R"(, "Root": {"type": "TransformRoot", "_root": "Shown"})" : "",
                              fields.empty() ? "" : ", ", fields));
        // "View" comes first among the canvas's children and "Flag" second, so the index depends
        // on the order in the JSON above. `T` may be a base such as `FloatView` while `type` names
        // the concrete view.
        return canvas.Child(0).Require<T>();
    }

    static SceneObject& Shown(Component& view) { return *view.Owner().FindChild("Shown"); }
    static const std::string& Label(Component& view) { return Shown(view).Require<Text>().GetText(); }
    static Image& Picture(Component& view) { return Shown(view).Require<Image>(); }
};

TEST_F(ValueViewsTest, FractionViewsClampTheirValueAndShowIt) {
    struct Case {
        std::string_view type;
        std::string_view fields;
        float value;
        std::string text;
        float fill;
    };
    const std::string_view text = R"("_textComponent": "Shown")";
    const std::string_view image = R"("FillingImage": "Shown")";
    // Values are clamped to 0..1 before they are shown: 1.7 reads "1", -2 reads "0 pct", and NaN
    // counts as 0. Inversion comes after the clamp, so 0.25 fills 0.75, and 1.5 becomes 1 and then
    // fills 0. The text cases expect a fill of 1 because they leave the image as it was spawned.
    for (const auto& [type, fields, value, shown, fill] : std::vector<Case>{
             {"FloatTextView", text, 1.7f, "1", 1},
             {"FloatTextView", text, 0.25f, "0.25", 1},
             {"FloatTextView", text, NAN, "0", 1},
             {"PercentageView", text, 0.5f, "50%", 1},
             {"PercentageView", R"("_textComponent": "Shown", "_postfix": " pct")", -2, "0 pct", 1},
             {"ImageFillView", image, 0.25f, "", 0.25f},
             {"ImageFillView", R"("FillingImage": "Shown", "_invertDirection": true)", 0.25f, "", 0.75f},
             {"CircleFillView", R"("FillingImage": "Shown", "_invertDirection": true)", 1.5f, "", 0},
         }) {
        auto& view = SpawnView<FloatView>(type, fields);
        view.SetValue(value);
        EXPECT_EQ(Label(view), shown) << type << " " << value;
        EXPECT_FLOAT_EQ(Picture(view).FillAmount(), fill) << type << " " << value;
        // The inverted circle stays visible although its value is at the maximum: hiding goes by
        // the fill that is drawn, here 0, and not by the value passed in.
        EXPECT_TRUE(Shown(view).IsActive()) << type << " " << value;
    }
}

TEST_F(ValueViewsTest, TextViewsTellTheirWiringButFillsHideWhenFullInstead) {
    // Each view's wiring switches its "Flag" off.
    const std::string_view wiring = R"("Events": {"_onValueChanged": [{"target": "../Flag", "operation": "SetActive",
        "argument": false}]})";
    auto& text = SpawnView<FloatView>("FloatTextView", fmt::format(R"("_textComponent": "Shown", {})", wiring));
    auto& fill = SpawnView<FloatView>("ImageFillView", fmt::format(R"("FillingImage": "Shown", {})", wiring));
    // "Flag" is a sibling of the view, hence the way over the parent; the wiring reaches the same
    // object as "../Flag".
    auto flag = [](FloatView& view) { return view.Owner().Parent()->FindChild("Flag"); };
    ASSERT_TRUE(flag(text) && flag(fill));

    // This is the largest float below 1, so a plain comparison with 1 would miss it and the full
    // test has to allow a tolerance.
    fill.SetValue(0.99999994f);
    EXPECT_FALSE(Shown(fill).IsActive()) << "nearly full is full";
    EXPECT_TRUE(flag(fill)->IsActive()) << "a fill tells nothing";
    // The view has just hidden its child, so it is enabled again before the next value is set.
    fill.Enable();
    fill.SetValue(0.5f);
    EXPECT_TRUE(Shown(fill).IsActive());

    // The same full value that hides a fill leaves a text visible, and here the wired event does
    // fire.
    text.SetValue(1);
    EXPECT_TRUE(Shown(text).IsActive());
    EXPECT_FALSE(flag(text)->IsActive());
}

TEST_F(ValueViewsTest, FillsSetTheirImagesShapeWhenMadeAndClearToEmpty) {
    for (const auto& [type, method] :
         std::vector<std::pair<std::string_view, FillMethod>>{{"ImageFillView", FillMethod::Horizontal},
                                                              {"CircleFillView", FillMethod::Radial360},
                                                              {"SemicircleFillView", FillMethod::Radial180},
                                                              {"TweenImageFillView", FillMethod::Horizontal}}) {
        // No frame runs between spawning and the check, so the fill method has to be set while the
        // view is being created, not on its first update.
        auto& view = SpawnView<ImageFillView>(type, R"("FillingImage": "Shown")");
        EXPECT_EQ(Picture(view).GetFillMethod(), method) << type;
        // Clearing takes effect at once, for the tweened view too: the fill is read with no time
        // passed.
        view.Clear();
        EXPECT_EQ(Picture(view).FillAmount(), 0) << type;
        EXPECT_TRUE(Shown(view).IsActive()) << type;
    }
    auto& inverted = SpawnView<ImageFillView>("ImageFillView", R"("FillingImage": "Shown", "_invertDirection": true)");
    // Clearing means the value 0, which inverted is drawn as 1 - 0 = 1, and a full image is
    // hidden.
    inverted.Clear();
    EXPECT_EQ(Picture(inverted).FillAmount(), 1) << "cleared the other way round is full";
    EXPECT_FALSE(Shown(inverted).IsActive());

    auto& plain = SpawnView<ImageFillView>("ImageFillView");
    // The view was spawned without a "FillingImage", and `Reset` finds the image on its child by
    // itself.
    plain.Reset();
    EXPECT_EQ(plain.FillingImage, Handle<Image>(Picture(plain)));
}

TEST_F(ValueViewsTest, ATweenedFillMovesOverItsDurationAndReportsTheLastMoveOnly) {
    auto& view = SpawnView<TweenImageFillView>("TweenImageFillView", R"("FillingImage": "Shown", "_duration": 0.5)");
    // A spawned image is full, so it is emptied first to give the tween a known start and room to
    // rise.
    Picture(view).SetFillAmount(0);
    std::vector<std::string> done;
    // Without a duration argument the view's own `_duration` of 0.5 seconds applies. The bounds
    // below are loose, so they hold for an easing curve as well as for a straight line.
    view.SetValue(0.8f, {&view, [&] { done.emplace_back("first"); }});
    RunFor(0.25);
    const float halfway = Picture(view).FillAmount();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.8f);

    // This replaces the first move a quarter of a second in. By the last check 0.25 + 0.1 + 0.2 =
    // 0.55 seconds have passed, more than the first move's 0.5, so its callback is missing because
    // it was dropped and not because it is still due.
    view.SetValue(1, 0.2f, {&view, [&] { done.emplace_back("second"); }});
    RunFor(0.1);
    // Half of the 0.2 seconds are over, and the target of 1 must not hide the image before the
    // fill gets there.
    EXPECT_TRUE(Shown(view).IsActive());
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Picture(view).FillAmount(), 1);
    EXPECT_THAT(done, ElementsAre("second"));
    EXPECT_FALSE(Shown(view).IsActive()) << "full once the tween is over";

    view.Enable();
    view.SetValueInstantly(0.3f);
    EXPECT_FLOAT_EQ(Picture(view).FillAmount(), 0.3f);
    // The owner is destroyed while this move is under way, and time then runs for its whole
    // duration, so a tween that outlived its view would still be touching it here.
    view.SetValue(0.9f);
    Destroy(view.Owner());
    RunFor(0.5);
}

TEST_F(ValueViewsTest, SlidersAndNeedlesShowTheFractionTheirWay) {
    // Inverted, 0.2 is shown as 1 - 0.2 = 0.8; after `ChangeDirection` the same value is shown as
    // it is.
    auto& slider = SpawnView<FloatView>("SliderView", R"("_slider": "Shown", "_invertDirection": true)");
    slider.SetValue(0.2f);
    EXPECT_FLOAT_EQ(Shown(slider).Require<Slider>().Value(), 0.8f);
    slider.Owner().Require<SliderView>().ChangeDirection();
    slider.SetValue(0.2f);
    EXPECT_FLOAT_EQ(Shown(slider).Require<Slider>().Value(), 0.2f);

    auto& needle = SpawnView<FloatView>("SemicircleWithArrowView", R"("_arrow": "Shown/Arrow", "_maximumAngle": 60)");
    Transform& arrow = Shown(needle).FindChild("Arrow")->GetTransform();
    // With these settings the needle turns evenly from 90 degrees at 0 to -30 at 1, which is 90 -
    // 120 * value: 0.5 gives 30. A value of 2 is clamped and stops at -30.
    for (const auto& [value, z] : std::vector<std::pair<float, float>>{{0, 90}, {1, -30}, {0.5f, 30}, {2, -30}}) {
        needle.SetValue(value);
        const Vector3 angles = ToEuler(arrow.LocalRotation());
        // An angle may come back a full turn away, such as 330 for -30; the remainder of the
        // difference by 360 is 0 for both.
        EXPECT_NEAR(std::remainder(angles.z - z, 360.0f), 0, 1e-3) << value;
        // The arrow was spawned with the rotation (10, 20, 30), and the view may replace z while x
        // and y stay as they were.
        EXPECT_NEAR(std::remainder(angles.x - 10, 360.0f), 0, 1e-3) << value;
        EXPECT_NEAR(std::remainder(angles.y - 20, 360.0f), 0, 1e-3) << value;
    }
}

TEST_F(ValueViewsTest, ARangeShowsItsValueAgainstTheLimitAndTellsWhenItIsReached) {
    // The two events switch different objects, so the test can tell them apart: a change switches
    // "Arrow" off, reaching the limit switches "Shown" off.
    auto& view = SpawnView<RangeView>("RangeTextView", R"("_textComponent": "Shown", "_separator": " of ",
        "_events": {"_onValueChanged": [{"target": "Shown/Arrow", "operation": "SetActive", "argument": false}],
                    "_onLimitReached": [{"target": "Shown", "operation": "SetActive", "argument": false}]})");
    SceneObject& changed = *Shown(view).FindChild("Arrow");
    view.SetValues(2, 3);
    EXPECT_EQ(Label(view), "2 of 3");
    EXPECT_FALSE(changed.IsActive());
    EXPECT_TRUE(Shown(view).IsActive());

    // Switched on again so that a second change event can be seen.
    changed.SetActive(true);
    // Passing the limit counts as reaching it, and the text shows 4 unclamped.
    view.SetValues(4, 3);
    EXPECT_EQ(Label(view), "4 of 3");
    EXPECT_FALSE(changed.IsActive());
    EXPECT_FALSE(Shown(view).IsActive());
}

TEST_F(ValueViewsTest, ADigitalCounterStepsOncePerFrameForEachUpdate) {
    struct Case {
        std::string_view fields;
        std::vector<int> updates;
        std::vector<std::string> frames;
    };
    // The first text of each case is read before any frame runs, so an update takes its first step
    // at once. The last step is cut short to land on the target: 5, 10, then 12 and not 15. Two
    // updates to 4 with step 1 run side by side, so each round moves by two: 2, then 4.
    for (const auto& [fields, updates, frames] : std::vector<Case>{
             {R"("_step": 5)", {12}, {"000005", "000010", "000012", "000012"}},
             {R"("_step": 5, "_trimZeros": true, "Prefix": "$")", {12}, {"$5", "$10", "$12"}},
             {R"("_step": 2, "_format": "#00 pts")", {-5}, {"-02 pts", "-04 pts", "-05 pts"}},
             {R"("_step": 1)", {4, 4}, {"000002", "000004", "000004"}},
         }) {
        auto& counter = SpawnView<DigitalCounter>("DigitalCounter", fmt::format(R"("_target": "Shown", {})", fields));
        for (const int value : updates) {
            counter.UpdateValue(value);
        }
        std::vector<std::string> shown{Label(counter)};
        while (shown.size() < frames.size()) {
            Step();
            shown.push_back(Label(counter));
        }
        EXPECT_EQ(shown, frames) << fields;
    }
}

TEST_F(ValueViewsTest, CountersSetAtOnceWhenAskedTo) {
    auto& digital = SpawnView<DigitalCounter>("DigitalCounter", R"("_target": "Shown", "Prefix": "<")");
    // The stepping towards 50 is still under way when 7 is set, and the frames that follow must
    // not carry the text on.
    digital.UpdateValue(50);
    digital.UpdateValueInstantly(7);
    EXPECT_EQ(Label(digital), "<000007");
    Step(3);
    EXPECT_EQ(Label(digital), "<000007") << "the stepping ends at the new target";

    auto& trimmed =
        SpawnView<DigitalCounter>("DigitalCounter", R"("_target": "Shown", "_trimZeros": true, "Postfix": "!")");
    trimmed.UpdateValueInstantly(0);
    EXPECT_EQ(Label(trimmed), "!") << "nought trimmed is no number";

    auto& direct = SpawnView<CounterViewBase>("DirectCounterView", R"("_target": "Shown", "Prefix": "<")");
    direct.UpdateValue(-3);
    EXPECT_EQ(Label(direct), "-3") << "no prefix";
    direct.UpdateValueInstantly(12);
    EXPECT_EQ(Label(direct), "12");
}

TEST_F(ValueViewsTest, AFallingCounterShowsEachValueAsAFadingTextNearItsPoint) {
    WriteAsset("Fade", R"({"type": "AnimationGraph", "start": "idle",
        "states": {"idle": {"clip": {"length": 1}}, "text_fade": {"clip": {"length": 1}}}})");
    WriteAsset("Templates/Falling", R"({"name": "Falling", "components": [{"type": "Canvas", "space": "World"},
        {"type": "Animator", "graph": "Fade"}, {"type": "Text"},
        {"type": "FallingText", "_text": "#Text", "_animator": "#Animator"}]})");
    // The color "#ffff00" is the (1, 1, 0, 1) checked below. Just y gets a range, 1 to 2; for x
    // and z the checks expect the default spread of 1.5 either side of the spawn point.
    auto& counter = SpawnView<CounterViewBase>("FallingCounter", R"("Prefix": "+", "Postfix": " gold",
        "_duration": 0.5, "_optional": {"color": "#ffff00"},
        "_spawn": {"template": "Templates/Falling", "spawnPoint": "Shown/Arrow", "ranges": {"y": [1, 2]}})");
    Shown(counter).FindChild("Arrow")->GetTransform().SetPosition({10, 0, 0});
    auto texts = [] {
        std::vector<Handle<FallingText>> found;
        World::Get().ForEach(Search::All, [&](SceneObject& object) {
            // Doomed objects can still turn up in the search after their destruction was asked
            // for, so they are skipped.
            if (auto text = object.Find<FallingText>(); text && !object.IsDoomed()) {
                found.push_back(text);
            }
        });
        return found;
    };

    // An instant value spawns no text, unlike `UpdateValue`, which spawns one per call even within
    // a single frame.
    counter.UpdateValueInstantly(5);
    EXPECT_THAT(texts(), IsEmpty());
    counter.UpdateValue(5);
    counter.UpdateValue(6);
    ASSERT_THAT(texts(), SizeIs(2));
    for (const auto& falling : texts()) {
        const SceneObject& object = falling->Owner();
        EXPECT_THAT(object.Require<Text>().GetText(), AnyOf("+5 gold", "+6 gold"));
        EXPECT_EQ(object.Require<Text>().GetColor(), Color(1, 1, 0, 1));
        EXPECT_EQ(object.Require<Animator>().CurrentState()->name, "text_fade");
        const Vector3 position = object.GetTransform().Position();
        EXPECT_THAT(position.x, AllOf(Ge(8.5f), Le(11.5f)));
        EXPECT_THAT(position.y, AllOf(Ge(1), Le(2)));
        EXPECT_THAT(position.z, AllOf(Ge(-1.5f), Le(1.5f)));
    }
    EXPECT_NE(texts()[0]->Owner().GetTransform().Position(), texts()[1]->Owner().GetTransform().Position());
    // The texts are gone after 0.6 seconds although the fade clip lasts 1, so their life follows
    // the counter's `_duration` of 0.5.
    RunFor(0.6);
    EXPECT_THAT(texts(), IsEmpty());
}

} // namespace
} // namespace fennick::ui
