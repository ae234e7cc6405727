/*
 * Spawns one canvas whose controls each stand for a different reason to tap or not to tap, then
 * checks what the interface reader reports and where the automatic players tap. The fixture steps
 * one frame before a test body runs, so the reader and the taps meet a canvas that has been
 * through a frame. The first test compares the reported flags with the effect of real taps, which
 * the buttons write into the text "Said". The second hands a snapshot of the same widgets to the
 * players, which act on that snapshot and its clock alone.
 */
#include "playtest/Interface.h"
#include "playtest/Players.h"
#include "support/EngineTest.h"

#include "engine/canvas/Text.h"

namespace fennick {
namespace {

using playtest::Widget;

/// What a player makes of a screen: which controls it can see and reach with a tap.
class InterfaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Spawn(R"({ "name": "Interface", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "StartGamePopup", "children": [
              { "name": "Start", "components": [ { "type": "AnchoredRect", "anchors": [0.5, 0.2], "size": [100, 60] },
                { "type": "Image" }, { "type": "Button", "Clicked": [
                  { "target": "/Said", "operation": "SetText", "argument": "Start" } ] } ] } ] },
            { "name": "Locked", "components": [ { "type": "AnchoredRect", "anchors": [0.5, 0.4], "size": [100, 60] },
              { "type": "Image" }, { "type": "Button", "interactable": false } ] },
            { "name": "Covered", "components": [ { "type": "AnchoredRect", "anchors": [0.5, 0.6], "size": [100, 60] },
              { "type": "Image" }, { "type": "Button", "Clicked": [
                { "target": "/Said", "operation": "SetText", "argument": "Covered" } ] } ] },
            { "name": "Cover", "components": [ { "type": "AnchoredRect", "anchors": [0.5, 0.6], "size": [120, 80] },
              { "type": "Image" } ] },
            { "name": "Faded", "components": [ { "type": "AnchoredRect", "anchors": [0.5, 0.8], "size": [100, 60] },
              { "type": "CanvasGroup", "alpha": 0 }, { "type": "Image" }, { "type": "Button" } ] },
            { "name": "Said", "components": [ { "type": "Text" } ] } ] })");
        Step();
    }

    // The result refers into the given vector, so that vector has to outlive it.
    static const Widget& Named(const std::vector<Widget>& widgets, std::string_view name) {
        const auto found = std::ranges::find(widgets, name, &Widget::name);
        EXPECT_NE(found, widgets.end()) << name;
        return *found;
    }
};

TEST_F(InterfaceTest, SeesWhatCanBeTappedAndWhereItIs) {
    const std::vector<Widget> widgets = playtest::ReadInterface();
    // The four are the objects with a Button: Start, Locked, Covered and Faded. Cover has just an
    // Image and Said just a Text, so neither is listed.
    ASSERT_EQ(widgets.size(), 4U);

    const Widget& start = Named(widgets, "Start");
    EXPECT_EQ(start.path, "Interface/StartGamePopup/Start");
    // The default screen is 540 by 960, one and a half pixels to the unit.
    EXPECT_THAT(start.bounds.Size(), IsNear(Vector2(150, 90), 0.5f));
    EXPECT_TRUE(start.IsTappable());
    Tap(start.Center());
    EXPECT_EQ(World::Get().FindRoot("Interface")->FindChild("Said")->Require<Text>().GetText(), "Start");
    // Cover shares Covered's anchor, is larger and comes later among the children, so it takes
    // this tap. Covered's own click would have changed the text to "Covered".
    Tap(Named(widgets, "Covered").Center());
    EXPECT_EQ(World::Get().FindRoot("Interface")->FindChild("Said")->Require<Text>().GetText(), "Start");

    EXPECT_FALSE(Named(widgets, "Locked").isUsable);
    EXPECT_TRUE(Named(widgets, "Locked").isReachable);
    EXPECT_FALSE(Named(widgets, "Covered").isReachable);
    EXPECT_TRUE(Named(widgets, "Covered").isUsable);
    EXPECT_EQ(Named(widgets, "Faded").alpha, 0);
    // The match is by path: the name "Start" does not contain "StartGame", but
    // "Interface/StartGamePopup/Start" does. The pointer leads into the vector passed in, which is
    // why it can be compared with the address of start.
    EXPECT_EQ(playtest::FindTappable(widgets, "StartGame"), &start);
    EXPECT_EQ(playtest::FindTappable(widgets, "Covered"), nullptr);
    EXPECT_TRUE(playtest::IsShown("Cover"));
    EXPECT_FALSE(playtest::IsShown("Faded"));
}

TEST_F(InterfaceTest, EveryPlayerTapsOnlyWhereAPlayerCould) {
    const playtest::View view{.now = 0, .screen = {540, 960}, .widgets = playtest::ReadInterface()};
    for (const char* kind : {"idle", "steady"}) {
        const auto player = playtest::Player::Make(kind, 1);
        // At time 0 neither player taps, though Start is already tappable. One second later both
        // must, and Start is the one candidate left: Locked is unusable, Covered unreachable and
        // Faded has alpha 0.
        EXPECT_FALSE(player->Act(view)) << kind << " reads the popup first";
        playtest::View later = view;
        later.now = 1;
        const auto tap = player->Act(later);
        ASSERT_TRUE(tap) << kind;
        EXPECT_THAT(*tap, IsNear(Named(view.widgets, "Start").Center(), 0.01f)) << kind;
    }

    const auto random = playtest::Player::Make("random", 9);
    int onScreen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        playtest::View later = view;
        // Ten seconds of player time at 60 frames a second, from 0 to 599 / 60. The world itself
        // is not stepped.
        later.now = frame / 60.0;
        if (const auto tap = random->Act(later)) {
            onScreen += Rect{{}, view.screen}.Contains(*tap);
            EXPECT_TRUE(Rect({}, view.screen).Contains(*tap)) << tap->x << "," << tap->y;
        }
    }
    // Without this count the loop would also pass for a player that never taps.
    EXPECT_GT(onScreen, 10) << "it taps now and then";
    EXPECT_THROW(playtest::Player::Make("lazy", 1), ArgumentError);
}

} // namespace
} // namespace fennick
