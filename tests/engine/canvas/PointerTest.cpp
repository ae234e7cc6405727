/*
 * Sends taps, drags and lost focus to canvases and checks who hears them and what lies on top at a
 * point. ShowButton() builds the common scene and counts clicks in _clicks, while Ear writes down
 * the raw events in order. Other tests reorder, turn, destroy or project a canvas and then look
 * for the hit again.
 */
#include "CanvasFixture.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"

namespace fennick {
namespace {

using namespace testing;

struct Ear : Component, PointerListener {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class CanvasPointer : public CanvasFixture {
protected:
    /// A button 200 pixels square in the middle of the screen, with a picture on it.
    Button& ShowButton() {
        Show(R"({"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
            {"name": "Button", "components": [{"type": "Button"},
                {"type": "AnchoredRect", "anchors": "Center", "size": [100, 100]}],
             "children": [{"name": "Face", "components": [{"type": "Image"}]}, {"components": [{"type": "Text"}]}]}]})");
        On<Button>("Button").Clicked.Add([this] { ++_clicks; });
        return On<Button>("Button");
    }

    int _clicks = 0;
};

TEST_F(CanvasPointer, EventsRiseToTheNearestListener) {
    ShowButton();
    const Ear& ear = Named("Button").Add<Ear>();
    const Ear& above = Named("Group").Add<Ear>();
    Tap(Middle);
    Drag(Middle, {0, 0});
    Release({0, 0});
    Drag({0, 0}, Middle);
    Release(Middle);
    Press(Middle);
    Send(FocusLostEvent{});
    // The tap gives the first four words, and dragging away gives "down exit up" with no click.
    // Dragging in from outside just enters, since that press began elsewhere, and lost focus ends
    // the last press without a click.
    EXPECT_THAT(ear.heard, MatchesRegex("enter down up click down exit up enter down (exit )?up "));
    EXPECT_EQ(above.heard, "");
    EXPECT_EQ(_clicks, 1);
}

TEST_F(CanvasPointer, ALockedButtonSwallowsTheTapAndAClickThroughOneDoesNot) {
    Button& button = ShowButton();
    auto& group = On<CanvasGroup>("Group");
    // Zeroing the count makes the result stand for this tap alone. A locked button still covers
    // what is behind it, so the second value stays true until the group stops blocking the
    // pointer.
    const auto tap = [&] {
        Tap(Middle);
        return std::pair(std::exchange(_clicks, 0), Canvases::Get().IsPointerOverInterface());
    };
    group.SetAlpha(0);
    EXPECT_THAT(tap(), Pair(1, true));
    button.SetInteractable(false);
    EXPECT_THAT(tap(), Pair(0, true));
    button.SetInteractable(true);
    group.SetInteractable(false);
    EXPECT_THAT(tap(), Pair(0, true));
    group.SetInteractable(true);
    group.SetBlocksPointer(false);
    EXPECT_THAT(tap(), Pair(0, false));
}

TEST_F(CanvasPointer, TheTopmostHitWins) {
    const auto sheet = [](const char* name) {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "Image"}}]}})", name);
    };
    auto& first = Show(sheet("A") + "," + sheet("B")).Require<Canvas>();
    EXPECT_EQ(NameAt(Middle), "B");
    Show(sheet("C"));
    EXPECT_EQ(NameAt(Middle), "C");
    // Sort order outweighs the order in which the canvases came, and sibling order decides within
    // one canvas, so A now lies in front of both B and C.
    first.SetSortOrder(1);
    Named("B").SetSiblingIndex(0);
    EXPECT_EQ(NameAt(Middle), "A");
    first.SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "C");
}

TEST_F(CanvasPointer, HitsFollowScaleAndRotationButNotThePressedLook) {
    Transform& transform = ShowButton().GetTransform();
    // This is one pixel inside the corner, so a pressed look that shrank the hit area would lose
    // the click.
    Tap(Middle + Vector2(99, 99));
    EXPECT_EQ(_clicks, 1);

    transform.SetLocalRotation(FromEuler({0, 0, 45}));
    // Turned by 45 degrees, the square reaches 100 pixels along the diagonal, where this point is
    // 140 away, but 141 along the axis, so 130 is still inside.
    EXPECT_EQ(NameAt(Middle + Vector2(99, 99)), "");
    EXPECT_EQ(NameAt(Middle + Vector2(130, 0)), "Face");
    transform.SetLocalScale({0, 0, 0});
    EXPECT_EQ(NameAt(Middle), "");
}

TEST_F(CanvasPointer, AListenerMayThrowOrDestroyItsCanvas) {
    Button& button = ShowButton();
    button.Clicked.Add([&] {
        Destroy(Canvas::FindRoot(button.Owner())->Owner());
        throw ArgumentError("no");
    });
    Tap(Middle);
    // The exception ends up among the errors instead of leaving Tap(), and the pointer stays
    // claimed although the canvas is gone. The next tap finds nothing to claim it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no")));
    EXPECT_TRUE(Input::Get().IsPointerClaimed());
    Tap(Middle);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(Input::Get().IsPointerClaimed());
}

TEST_F(CanvasPointer, AWorldCanvasIsHitWhereTheCameraSeesIt) {
    SceneObject& eye = Spawn(R"({"tag": "MainCamera", "position": [1, 2, -9], "components": [{"type": "Camera"}]})");
    Spawn(
        R"({"name": "Sign", "position": [2, 1, 0], "rotation": [0, 40, 0], "scale": [0.01, 0.01, 0.01], "components": [
        {"type": "Canvas", "space": "World"}, {"type": "AnchoredRect", "size": [200, 100]}, {"type": "Image"}]})");
    Step();
    const auto nameAt = [&](const Vector3& local) {
        return NameAt(eye.Require<Camera>().WorldToScreen(Named("Sign").GetTransform().ToWorld(local)));
    };
    const Vector2 inside = eye.Require<Camera>().WorldToScreen({2, 1, 0});
    EXPECT_EQ(nameAt({98, 48, 0}), "Sign");
    EXPECT_EQ(nameAt({102, 0, 0}), "");
    // The sign is now exactly behind the unturned camera, on the same line through the old screen
    // point, so a hit test that ignored direction would still find it.
    eye.GetTransform().SetPosition({3, 0, 9});
    EXPECT_EQ(NameAt(inside), "");
}

TEST_F(CanvasPointer, AScreenCanvasWithACameraStandsInFrontOfIt) {
    auto& camera = Spawn(R"({"position": [5, 1, 2], "rotation": [30, 50, 0], "components": [{"type": "Camera"}]})")
                       .Require<Camera>();
    Canvas::FindRoot(ShowButton().Owner())->SetCamera(camera);
    Step();
    EXPECT_THAT(Pixels("Button"), ElementsAre(260, 540, 460, 740));
    // The local point (50, 50) is the button's top right corner, so the camera's projection has to
    // agree with the laid out pixels.
    const Vector2 seen = camera.WorldToScreen(Named("Button").GetTransform().ToWorld({50, 50, 0}));
    EXPECT_LT(glm::distance(seen, Vector2(460, 740)), 0.1);
}

} // namespace
} // namespace fennick
