/*
 * Builds small canvases from JSON, changes the window, the rectangles or their children, and
 * compares the resulting pixels with worked numbers. Item() writes one object with an
 * AnchoredRect, and Pixels() gives left, bottom, right and top. Unless a test resizes the window
 * it is 720 by 1280 pixels for 360 by 640 units, so one unit is two pixels.
 */
#include "CanvasFixture.h"

namespace fennick {
namespace {

using namespace testing;
using CanvasLayout = CanvasFixture;

std::string Item(std::string_view name, std::string_view rect) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "AnchoredRect", {}}}]}})", name, rect);
}

TEST_F(CanvasLayout, TheReferenceSizeFitsAnyWindow) {
    const Canvas& canvas = Show(Item("Corner", R"("anchors": "TopRight", "size": [36, 64])")).Require<Canvas>();
    // The scale is the smaller of width / 360 and height / 640, and spare length becomes extra
    // units. At 1920 by 1280 that is min(5.33, 2) = 2, so the canvas has 960 by 640 units and the
    // corner covers 72 by 128 pixels.
    const std::tuple<Vector2Int, Vector2, std::array<long, 4>> cases[] = {
        {{540, 960}, {360, 640}, {486, 864, 540, 960}},
        {{360, 900}, {360, 900}, {324, 836, 360, 900}},
        {{1920, 1280}, {960, 640}, {1848, 1152, 1920, 1280}},
    };
    for (const auto& [window, units, corner] : cases) {
        Screen::Get().Resize(window);
        Step();
        EXPECT_EQ(canvas.Size(), units);
        EXPECT_EQ(Pixels("Corner"), corner);
    }
}

TEST_F(CanvasLayout, RectanglesHangFromTheirAnchors) {
    // Without anchors the rectangle stretches over its parent and the size is added: 360 - 20 =
    // 340 units, centred, is pixels 20 to 700. In the third row the pivot puts the bottom right
    // corner on the anchor at (90, 320) units.
    const std::pair<const char*, std::array<long, 4>> cases[] = {
        {R"("size": [-20, -40])", {20, 40, 700, 1240}},
        {R"("anchors": "BottomEdge", "size": [0, 50], "position": [0, 10])", {0, 20, 720, 120}},
        {R"("anchors": [0.25, 0.5], "pivot": [1, 0], "size": [10, 10])", {160, 640, 180, 660}},
        {R"("maxSize": [100, 1000])", {260, 0, 460, 1280}},
    };
    for (const auto& [rect, pixels] : cases) {
        Show(Item("Box", rect));
        EXPECT_EQ(Pixels("Box"), pixels) << rect;
    }
    EXPECT_THROW(Show(Item("Box", R"("anchors": "Middle")")), DataError);
}

TEST_F(CanvasLayout, AnOffsetMovesOneEdgeAndTheChildrenFollowAtOnce) {
    Show(R"({"name": "Box", "components": [{"type": "AnchoredRect", "pivot": [0.2, 0.9]}], "children": [)" +
         Item("Pin", R"("anchors": "BottomLeft", "size": [5, 5])") + "]}");
    On<AnchoredRect>("Box").SetOffsetMin({10, 20});
    On<AnchoredRect>("Box").SetOffsetMax({-30, 0});
    EXPECT_THAT(Pixels("Box"), ElementsAre(20, 40, 660, 1280));
    EXPECT_THAT(Pixels("Pin"), ElementsAre(20, 40, 30, 50));
}

TEST_F(CanvasLayout, MovingTheTransformMovesTheRectangleEvenOnACopyThatIsStillInactive) {
    SceneObject& canvas = Show(Item("Box", R"("anchors": "TopRight", "size": [10, 10])"));
    Named("Box").GetTransform().SetPosition({100, 200, 0});
    Step();
    EXPECT_THAT(Pixels("Box"), ElementsAre(80, 180, 100, 200));

    Named("Box").SetActive(false);
    SceneObject& copy = Instantiate(Named("Box"), {.parent = canvas});
    copy.SetName("Copy");
    // The local origin is the canvas centre, so the copy's top right corner is 360 pixels from the
    // right edge. It keeps that distance from its anchor when the window widens: 1000 - 360 = 640.
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    copy.SetActive(true);
    Screen::Get().Resize({1000, 1280});
    Step();
    EXPECT_THAT(Pixels("Copy"), ElementsAre(620, 620, 640, 640));
}

TEST_F(CanvasLayout, TheSafeAreaIsFollowed) {
    Show(R"({"name": "Safe", "components": [{"type": "SafeArea"}]})");
    Screen::Get().SetSafeArea({{0, 40}, {720, 1200}});
    Step();
    EXPECT_THAT(Pixels("Safe"), ElementsAre(0, 40, 720, 1200));
}

TEST_F(CanvasLayout, AWidePlacementMovesTheRectangleInLandscapeAndBackInPortrait) {
    Show(
        R"({"name": "Bar", "components": [{"type": "AnchoredRect", "anchors": "Top", "size": [100, 20], "position": [0, -10]},
            {"type": "WidePlacement", "anchors": "BottomLeft", "position": [10, 10]}]})");
    // Landscape scales by 720 / 640 = 1.125, so the margin of 10 units falls on 11.25 and rounds
    // to 11. Both shapes come twice to show that the switch works in either direction.
    const std::pair<Vector2Int, std::array<long, 4>> cases[] = {
        {{720, 1280}, {260, 1220, 460, 1260}}, {{1280, 720}, {11, 11, 124, 34}},
        {{768, 1024}, {304, 976, 464, 1008}},  {{1280, 720}, {11, 11, 124, 34}},
        {{720, 1280}, {260, 1220, 460, 1260}},
    };
    for (const auto& [window, pixels] : cases) {
        Screen::Get().Resize(window);
        Step();
        EXPECT_EQ(Pixels("Bar"), pixels) << window.x << "x" << window.y;
    }
}

TEST_F(CanvasLayout, LinesPlaceTheirActiveChildren) {
    const std::string items = Item("A", R"("anchors": "Center", "size": [40, 20])") + "," +
                              R"({"active": false, "components": [{"type": "AnchoredRect", "size": [99, 99]}]},)" +
                              Item("B", R"("size": [60, 30])");
    // The first row needs 40 + 10 + 60 = 110 units, centred in 360 from 125, so A starts at pixel
    // 250; the inactive child takes neither room nor spacing. With "even" both get (360 - 20) / 2
    // = 170 units.
    const std::tuple<const char*, std::array<long, 4>, std::array<long, 4>> cases[] = {
        {R"("RowLayout", "spacing": 10)", {250, 620, 330, 660}, {350, 0, 470, 1280}},
        {R"("RowLayout", "spacing": 20, "even": true, "align": "Top")", {0, 1240, 340, 1280}, {380, 0, 720, 1280}},
        {R"("ColumnLayout", "align": "TopLeft", "padding": [5, 10])", {10, 1220, 90, 1260}, {10, 1160, 710, 1220}},
    };
    for (const auto& [layout, a, b] : cases) {
        Show(fmt::format(R"({{"components": [{{"type": {}}}], "children": [{}]}})", layout, items));
        Step(2);
        EXPECT_EQ(Pixels("A"), a) << layout;
        EXPECT_EQ(Pixels("B"), b) << layout;
    }
}

TEST_F(CanvasLayout, AGridWrapsAndGrowsToItsRows) {
    const std::string cell = R"("anchors": "Center")";
    Show(R"({"name": "Grid", "components": [{"type": "AnchoredRect", "anchors": "TopEdge"},
            {"type": "GridLayout", "cellSize": [150, 50], "spacing": [10, 10], "fitContent": true}], "children": [)" +
         Item("A", cell) + "," + Item("B", cell) + "," + Item("C", cell) + "]}");
    // Two cells and a gap need 310 of 360 units and a third would not fit, so C wraps. Two rows
    // make 50 + 10 + 50 = 110 units, or 220 pixels down from 1280.
    EXPECT_THAT(Pixels("Grid"), ElementsAre(0, 1060, 720, 1280));
    EXPECT_THAT(Pixels("B"), ElementsAre(370, 1180, 670, 1280));
    EXPECT_THAT(Pixels("C"), ElementsAre(50, 1060, 350, 1160));

    Destroy(Named("A"));
    Step();
    EXPECT_THAT(Pixels("C"), ElementsAre(370, 1180, 670, 1280));
}

} // namespace
} // namespace fennick
