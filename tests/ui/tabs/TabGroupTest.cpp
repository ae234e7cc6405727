/*
 * Builds tab groups from generated JSON and checks the active tab, the visible panels and the
 * button colours after taps and direct calls. MakeGroup stores the group that the other helpers
 * read, so each test calls it first. Its flag decides whether the group starts on the first tab or
 * on none.
 */
#include "ui/tabs/TabGroup.h"
#include "ui/UiTypes.h"

#include "engine/device/Screen.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;

class TabGroupTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        presentation::RegisterTypes(types);
        RegisterTypes(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({300, 300});
    }

    /// Tabs side by side over the top half, each a third of the width, over panels that show and hide at once.
    void MakeGroup(bool canBeInactive, int tabs = 3) {
        std::string buttons;
        std::string panels;
        std::string children;
        // Buttons and panels belong together by position, so one loop builds both lists. The
        // separator is empty for the first entry, which keeps the JSON valid. On the 300 by 300
        // screen, Tab1 spans x from 100 to 200 and y from 150 to 300.
        for (int index = 0; index < tabs; ++index) {
            const std::string separator = index ? ", " : "";
            buttons += fmt::format(R"({}"Tab{}#TabButton")", separator, index);
            panels += fmt::format(R"({}"Panel{}#TabGroupElement")", separator, index);
            children += fmt::format(R"({}{{"name": "Tab{}", "components": [
                {{"type": "AnchoredRect", "anchors": [{}, 0.5, {}, 1]}},
                {{"type": "Image"}}, {{"type": "TabButton"}}]}},
                {{"name": "Panel{}", "components": [{{"type": "TabGroupElement",
                  "_root": {{"type": "TransformRoot", "_root": "."}}}}]}})",
                                    separator, index, index / 3.0, (index + 1) / 3.0, index);
        }
        Spawn(fmt::format(R"({{"name": "Tabs", "components": [{{"type": "Canvas"}},
            {{"type": "TabGroup", "_tabButtons": [{}], "_elements": [{}], "_isCanBeInactive": {}}}],
            "children": [{}]}})",
                          buttons, panels, canBeInactive, children));
        _group = World::Get().FindRoot("Tabs")->Require<TabGroup>();
        Step();
    }

    // No active tab is given as -1, since 0 is the index of the first one.
    int Active() const { return _group->ActiveTab() ? _group->ActiveTab()->Index() : -1; }

    // Looks up three panels by name, so it suits only groups made with three tabs.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int index = 0; index < 3; ++index) {
            shown.push_back(World::Get().FindRoot("Tabs")->FindChild("Panel" + std::to_string(index))->IsActive());
        }
        return shown;
    }

    Handle<TabGroup> _group;
};

TEST_F(TabGroupTest, TheFirstTabIsSelectedAndTheOthersPanelsHidden) {
    MakeGroup(false);
    EXPECT_EQ(Active(), 0);
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    const auto tab = [&](int index) { return World::Get().FindRoot("Tabs")->FindChild("Tab" + std::to_string(index)); };
    // The spawned data sets no colours, so red for the selected tab and white for another are what
    // the components use by themselves.
    EXPECT_EQ(tab(0)->Require<Image>().GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(tab(1)->Require<Image>().GetColor(), Color::White());

    // 250 lies in the last third across and in the upper half, so this hits Tab2.
    Tap({250, 250});
    EXPECT_EQ(Active(), 2);
    EXPECT_THAT(Shown(), ElementsAre(false, false, true));
    EXPECT_TRUE(tab(2)->Require<TabButton>().IsSelected());
    EXPECT_FALSE(tab(0)->Require<TabButton>().IsSelected());
    EXPECT_EQ(tab(0)->Require<Image>().GetColor(), Color::White());
}

TEST_F(TabGroupTest, NextAndPreviousGoRoundBothWays) {
    MakeGroup(false);
    // Going back from tab 0 wraps to 2, and going on from 2 wraps to 0.
    _group->ShowPreviousTab();
    EXPECT_EQ(Active(), 2);
    _group->ShowNextTab();
    EXPECT_EQ(Active(), 0);
    _group->ShowNextTab();
    EXPECT_EQ(Active(), 1);
    _group->ShowPreviousTab();
    EXPECT_EQ(Active(), 0);
}

TEST_F(TabGroupTest, AGroupThatMayHaveNoActiveTabLetsItsTabGoAndPicksUpFromNone) {
    MakeGroup(true);
    EXPECT_EQ(Active(), -1);
    _group->ShowPreviousTab();
    EXPECT_EQ(Active(), 2) << "from none, the previous tab is the last";
    _group->ShowNextTab();
    EXPECT_EQ(Active(), 0);
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));

    // The point lies on Tab0, which is active. In a group that may have no active tab, this tap
    // lets it go and hides its panel.
    Tap({50, 250});
    EXPECT_EQ(Active(), -1);
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    _group->ShowNextTab();
    EXPECT_EQ(Active(), 0);
}

TEST_F(TabGroupTest, AGroupWithoutTabsDoesNothing) {
    MakeGroup(false, 0);
    _group->ShowNextTab();
    _group->ShowPreviousTab();
    // With no tabs there is none to pass, so the handle is empty; the group must take it and stay
    // without an active tab.
    _group->OnTabSelected({});
    EXPECT_EQ(Active(), -1);
}

} // namespace
} // namespace fennick::ui
