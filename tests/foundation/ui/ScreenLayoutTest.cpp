/*
 * Lays out canvases on a simulated 720 by 1280 screen and checks the anchors, sizes and change
 * events that CanvasHelper derives from the screen's size, safe area and orientation. The fixture
 * runs as a desktop unless BecomePhone restarts it with a phone's operating system. Two listeners
 * write the events to _changes in the order they come. Changes to the screen are followed by Step,
 * because the helper notices them as frames run. The remaining tests cover layer masks, single
 * values of a rectangle and scroll views.
 */
#include "foundation/FoundationTypes.h"
#include "foundation/objects/LayerMaskHelper.h"
#include "foundation/ui/CanvasHelper.h"
#include "foundation/ui/RectTransformExtensions.h"
#include "foundation/ui/ScrollRectExtensions.h"

#include "engine/device/OperatingSystem.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

class Phone final : public OperatingSystem {
public:
    std::optional<int> SdkLevel() const override { return 30; }
};

class ScreenLayoutTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        // Read while the engine is being set up, so changing the flag later has no effect until a
        // restart.
        if (_isPhone) {
            options.devices.system = std::make_shared<Phone>();
        }
    }

    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before a test spawns its canvas, since the expected anchors and sizes are
        // worked out from this size.
        Screen::Get().Resize({720, 1280});
        CanvasHelper::onOrientationChange().Add([this] { _changes.push_back("orientation"); });
        CanvasHelper::onResolutionChange().Add([this] { _changes.push_back("resolution"); });
    }

    void BecomePhone() {
        _isPhone = true;
        _changes.clear();
        Restart();
        // Sets the screen size and adds both listeners again for the new run. _changes was cleared
        // above, so nothing from the desktop run is left in it.
        SetUp();
    }

    /// A canvas whose fitter fits "Safe", "Top" and "NotDown".
    SceneObject& FittedCanvas() {
        return Spawn(R"({"components": [{"type": "CanvasHelper", "safeAreaTransform": "Safe", "upPanel": "Top",
                                          "safeAreaTransformNotDown": "NotDown"}],
            "children": [{"name": "Safe", "components": [{"type": "AnchoredRect"}]},
                         {"name": "Top", "components": [{"type": "AnchoredRect"}]},
                         {"name": "NotDown", "components": [{"type": "AnchoredRect", "anchors": [0.25, 0, 1, 1]}]}]})");
    }

    // The lower left anchor comes first, then the upper right. Both are fractions of the parent,
    // so a full-size child gives (0, 0) and (1, 1).
    static std::pair<Vector2, Vector2> AnchorsOf(const SceneObject& canvas, std::string_view child) {
        const auto& rect = canvas.FindChild(child)->Require<AnchoredRect>();
        return {rect.AnchorMin(), rect.AnchorMax()};
    }

    std::vector<std::string> _changes;
    bool _isPhone = false;
};

TEST_F(ScreenLayoutTest, TheWholeScreenIsSafeAndTheUpperPanelCollapsesToTheTopEdge) {
    const SceneObject& canvas = FittedCanvas();
    EXPECT_EQ(AnchorsOf(canvas, "Safe"), std::pair(Vector2(0, 0), Vector2(1, 1)));
    // The panel fills the space between the top of the safe area and the top of the screen. Here
    // both are at 1, so it has no height.
    EXPECT_EQ(AnchorsOf(canvas, "Top"), std::pair(Vector2(0, 1), Vector2(1, 1)));
    EXPECT_EQ(AnchorsOf(canvas, "NotDown"), std::pair(Vector2(0.25f, 0), Vector2(1, 1)));
    // The canvas measures half the screen's pixels in each direction: 720 / 2 and 1280 / 2.
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vector2(360, 640));
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Vector2(360, 640));
}

TEST_F(ScreenLayoutTest, APhonesSafeAreaRefitsEveryCanvasButOnlyTheFirstWatches) {
    BecomePhone();
    // The two points are the lower left and upper right corners, not a position and a size: 80 /
    // 1280 is 0.0625 and 1200 / 1280 is 0.9375.
    Screen::Get().SetSafeArea({{0, 80}, {720, 1200}});
    SceneObject& first = Spawn(R"({"components": [{"type": "CanvasHelper"}]})");
    const SceneObject& second = FittedCanvas();
    EXPECT_EQ(AnchorsOf(second, "Safe"), std::pair(Vector2(0, 0.0625f), Vector2(1, 0.9375f)));
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vector2(360, 640));
    // The height is (1200 - 80) / 2; the canvas itself keeps its 640.
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Vector2(360, 560));

    // An inset of 40 pixels on the left only. "Safe" moves in by 40 / 720, while "NotDown" keeps
    // the 0.25 from its data.
    Screen::Get().SetSafeArea({{40, 0}, {720, 1280}});
    Step();
    EXPECT_EQ(AnchorsOf(second, "Safe"), std::pair(Vector2(40.0f / 720, 0), Vector2(1, 1)));
    EXPECT_EQ(AnchorsOf(second, "NotDown"), std::pair(Vector2(0.25f, 0), Vector2(1, 1)));

    // While the first is there, even disabled, the second does not watch.
    first.Require<CanvasHelper>().SetEnabled(false);
    Screen::Get().SetOrientation(ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_THAT(_changes, IsEmpty());

    Destroy(first);
    // The second helper takes over once the first is gone, and then notices the turn that happened
    // while nobody watched. That makes exactly one event.
    Step(2);
    EXPECT_THAT(CanvasHelper::helpers(), ElementsAre(Handle(second.Require<CanvasHelper>())));
    EXPECT_THAT(_changes, ElementsAre("orientation"));
    EXPECT_TRUE(CanvasHelper::isLandscape());
    Screen::Get().SetSafeArea({{0, 0}, {720, 1000}});
    Step();
    // Turning the phone did not swap the screen's sides here, so the height to divide by is still
    // 1280. The panel now covers the strip from 1000 up.
    EXPECT_EQ(AnchorsOf(second, "Top"), std::pair(Vector2(0, 1000.0f / 1280), Vector2(1, 1)));
}

TEST_F(ScreenLayoutTest, APhoneTellsOfTurnsAndADesktopOfResizes) {
    FittedCanvas();
    // A desktop ignores the orientation; only the resize below counts, and it is told as a
    // resolution change.
    Screen::Get().SetOrientation(ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_THAT(_changes, IsEmpty());
    Screen::Get().Resize({1280, 720});
    Step(2);
    EXPECT_THAT(_changes, ElementsAre("resolution"));
    EXPECT_TRUE(CanvasHelper::isLandscape());

    BecomePhone();
    FittedCanvas();
    // On a phone the same resize is told as a turn, with no resolution event beside it.
    Screen::Get().Resize({1280, 720});
    Step(2);
    EXPECT_THAT(_changes, ElementsAre("orientation"));
    EXPECT_TRUE(CanvasHelper::isLandscape());
    // The screen is still wider than it is high, so the reported orientation must be what decides.
    Screen::Get().SetOrientation(ScreenOrientation::PortraitUpsideDown);
    Step();
    EXPECT_FALSE(CanvasHelper::isLandscape());
}

TEST_F(ScreenLayoutTest, SizesNeedAFitter) {
    // No canvas with a helper has been spawned in this test, so there is nothing to measure.
    EXPECT_THROW(CanvasHelper::GetCanvasSize(), InvalidOperationError);
    EXPECT_THROW(CanvasHelper::GetSafeAreaSize(), InvalidOperationError);
}

TEST_F(ScreenLayoutTest, MasksCountLayersModulo32) {
    EXPECT_EQ(LayerMaskHelper::MakeMask({0, 3}).bits, 9U);
    // 35 wraps to layer 3 and -1 to layer 31, which gives 0x8 + 0x80000000.
    EXPECT_EQ(LayerMaskHelper::OnlyIncluding({35, -1}).bits, 0x80000008U);
    // All bits but the lowest, 0xFFFFFFFE, read as a signed number.
    EXPECT_EQ(static_cast<std::int32_t>(LayerMaskHelper::EverythingBut({0}).bits), -2);
    EXPECT_EQ(LayerMaskHelper::MakeMask({}), LayerMaskHelper::Nothing());
    EXPECT_EQ(static_cast<std::int32_t>(LayerMaskHelper::Everything().bits), -1);
    EXPECT_EQ(LayerMaskHelper::Default().bits, 1U);
    EXPECT_TRUE(LayerMaskHelper::ContainsLayer({9}, 3));
    // 32 wraps to layer 0, and 9 has the bits of layers 0 and 3.
    EXPECT_TRUE(LayerMaskHelper::ContainsLayer({9}, 32));
    EXPECT_FALSE(LayerMaskHelper::ContainsLayer({9}, 1));
}

TEST_F(ScreenLayoutTest, OneValueOfARectangleChangesAtATime) {
    auto& rect =
        Spawn(
            R"({"components": [{"type": "Canvas"}], "children": [{"name": "Panel", "components": [{"type": "AnchoredRect"}]}]})")
            .FindChild("Panel")
            ->Require<AnchoredRect>();
    // Each setter must leave the other three margins alone. Right and top margins are stored
    // negated in OffsetMax, because they point inward from the upper right corner. The size is
    // what is left of 360 by 640: 360 - 10 - 30 and 640 - 20 - 40.
    SetMarginLeft(rect, 10);
    SetMarginBottom(rect, 20);
    SetMarginRight(rect, 30);
    SetMarginTop(rect, 40);
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rect.Size(), Vector2(320, 580));

    // The two axes get different values throughout, so a setter that wrote to the wrong one would
    // show.
    SetAnchorMinX(rect, 0.1f);
    SetAnchorMinY(rect, 0.2f);
    SetAnchorMaxX(rect, 0.7f);
    SetAnchorMaxY(rect, 0.8f);
    SetPivotX(rect, 0);
    SetPivotY(rect, 1);
    SetAnchoredPositionX(rect, 5);
    SetAnchoredPositionY(rect, 6);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.7f, 0.8f));
    EXPECT_EQ(rect.Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect.Position(), Vector2(5, 6));
}

TEST_F(ScreenLayoutTest, OnlyAnUprightViewScrollsToItsTopOrBottom) {
    // Both lists are 2000 long in their scrolling direction, far more than the screen, so there is
    // something to scroll.
    SceneObject& canvas = Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Upright", "components": [{"type": "ScrollView", "content": "List"}],
         "children": [{"name": "List", "components": [{"type": "AnchoredRect", "anchors": "TopEdge", "size": [0, 2000]}]}]},
        {"name": "Sideways", "components": [{"type": "ScrollView", "content": "Row", "vertical": false}],
         "children": [{"name": "Row", "components": [{"type": "AnchoredRect", "anchors": "LeftEdge", "size": [2000, 0]}]}]}]})");
    Step();
    auto& upright = canvas.FindChild("Upright")->Require<ScrollView>();
    auto& sideways = canvas.FindChild("Sideways")->Require<ScrollView>();
    ScrollToBottom(upright);
    ScrollToBottom(sideways);
    // 0 is the bottom and 1 is the top.
    EXPECT_EQ(upright.NormalizedPosition(), 0);
    EXPECT_EQ(sideways.NormalizedPosition(), 0);
    ScrollToTop(upright);
    ScrollToTop(sideways);
    EXPECT_EQ(upright.NormalizedPosition(), 1);
    // This is the telling check for the sideways view: it was at 0 before as well, so only a call
    // to ScrollToTop that does nothing leaves it there.
    EXPECT_EQ(sideways.NormalizedPosition(), 0);
}

} // namespace
} // namespace fennick
