/*
 * Checks the components that turn pointer input into values for the game: tap, hold, swipe,
 * joystick and touch panel. SetUp spawns a session, because the providers respond only while a
 * game is started and their update fails without one. Most tests spawn a provider, raise
 * StartGame, move a simulated pointer and read the value frame by frame, so the exact number of
 * frames matters.
 */
#include "session/input/HoldInputProvider.h"
#include "session/input/JoystickInputProvider.h"
#include "session/input/SwipeInputProvider.h"
#include "session/input/TapInputProvider.h"
#include "session/input/TouchPanel.h"

#include "../SessionFixture.h"
#include "engine/device/Screen.h"

namespace fennick::session {
namespace {

using namespace testing;
using events::GameStatesEM;

// The centre of a screen of 540 by 960 pixels, which is also where the centred joystick lies.
constexpr Vector2 Middle = {270, 480};

class InputProvidersTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SetSensitivity(1);
        Spawn(R"({"name": "Session", "components": [{"type": "GameLogic", "States": "#GameStateHandler"},
                                                    {"type": "GameStateHandler"}]})");
    }

    void SetSensitivity(float sensitivity) {
        // Doubled braces stand for single ones in the format string. The tap test calls this again
        // with another number before it spawns its provider.
        WriteAsset("Configs/InputConfig", fmt::format(R"({{"type": "InputConfig", "Sensetivity": {}}})", sensitivity));
    }

    template <class T>
    T& Provider(std::string_view fields = "") {
        // The fields are pasted in right after the type, so they start with a comma. They may also
        // close the component and open another: `, "_camera": "#Camera"}, {"type": "Camera"` gives
        // a provider and a camera on the same object.
        return Spawn(fmt::format(R"({{"components": [{{"type": "{}"{}}}]}})", ShortName(typeid(T)), fields))
            .template Require<T>();
    }

    /// The value after each of that many frames.
    template <class T>
    std::vector<float> Values(const T& provider, int frames) {
        std::vector<float> values;
        for (int frame = 0; frame < frames; ++frame) {
            // Steps before it reads, so the first value is the one after the next frame and not
            // the current one.
            Step();
            values.push_back(provider.Value());
        }
        return values;
    }

    static void StartGame() { Raise(GameStatesEM::StartGame); }
    static void EndGame() { Raise(GameStatesEM::EndGame); }
};

TEST_F(InputProvidersTest, NothingMovesBeforeTheGameStarts) {
    auto& tap = Provider<TapInputProvider>();
    auto& hold = Provider<HoldInputProvider>();
    PressPointer(Middle);
    Step(30);
    ReleasePointer();
    EXPECT_EQ(tap.Value(), 0);
    EXPECT_EQ(hold.Value(), 0);
    EXPECT_FALSE(tap.IsPointerDown());
}

TEST_F(InputProvidersTest, ATapRampsUpForItsDurationAndDropsBack) {
    SetSensitivity(2);
    auto& tap = Provider<TapInputProvider>();
    StartGame();
    Tap(Middle);
    // The press showed one frame before the release.
    EXPECT_EQ(tap.Value(), 4);
    EXPECT_TRUE(tap.IsPointerDown());
    EXPECT_THAT(Values(tap, 5), ElementsAre(6, 8, 10, 12, 0));
    EXPECT_FALSE(tap.IsPointerDown());
}

TEST_F(InputProvidersTest, AHoldGrowsEveryFrameUntilReleased) {
    auto& hold = Provider<HoldInputProvider>();
    StartGame();
    PressPointer(Middle);
    // The press itself takes a frame, so the value is already 1. The 59 frames that follow run
    // from 2 to 60, far past the end of a tap's ramp.
    EXPECT_EQ(hold.Value(), 1);
    const std::vector<float> values = Values(hold, 59);
    for (int frame = 0; frame < 59; ++frame) {
        EXPECT_EQ(values[frame], static_cast<float>(frame + 2)) << "frame " << frame;
    }
    ReleasePointer();
    EXPECT_EQ(hold.Value(), 0);
    EXPECT_THAT(Values(hold, 10), Each(0));
}

TEST_F(InputProvidersTest, AShortPressOnAHoldIsATapThatStartsAgainOnRelease) {
    auto& hold = Provider<HoldInputProvider>();
    // The multiplier of 5 must not show in the values below: a short press climbs by 1 a frame, as
    // a tap does.
    hold.SetHoldMultiplier(5);
    StartGame();
    Tap(Middle);
    // A frame of the first ramp, then the release starts it again without a reset.
    EXPECT_EQ(hold.Value(), 2);
    // The ramp of six frames starts again from 1 on the release, so it peaks at 7 and not at 6.
    EXPECT_THAT(Values(hold, 6), ElementsAre(3, 4, 5, 6, 7, 0));
}

TEST_F(InputProvidersTest, AHoldLetGoWhileTheGameWasStoppedIsOverInTheNext) {
    auto& hold = Provider<HoldInputProvider>();
    auto& swipe = Provider<SwipeInputProvider>(R"(, "_camera": "#Camera"}, {"type": "Camera")");
    StartGame();
    PressPointer(Middle);
    Step(20);
    ASSERT_GT(hold.Value(), 10);
    ASSERT_TRUE(swipe.IsPointerDown());
    EndGame();
    // The release comes while no game is running, so the providers have to notice it once the next
    // game starts.
    ReleasePointer();
    StartGame();
    Step();
    EXPECT_EQ(hold.Value(), 0);
    EXPECT_THAT(Values(hold, 5), Each(0));
    EXPECT_FALSE(swipe.IsPointerDown());
}

TEST_F(InputProvidersTest, AStoppedProviderKeepsItsValueUntilItsNextReset) {
    auto& hold = Provider<HoldInputProvider>();
    StartGame();
    PressPointer(Middle);
    Step(20);
    EndGame();
    // Ending the game neither clears the value nor lets it grow.
    const float kept = hold.Value();
    Step(5);
    EXPECT_EQ(hold.Value(), kept);
}

// How far the pointer rises in world units, and the value expected for it.
struct SwipeCase {
    float rise;
    float value;
};

class SwipeTest : public InputProvidersTest, public WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, TheValueIsTheRiseOfTheRayPointClamped) {
    // An orthographic camera 5 units high over 960 pixels: its rays rise by a unit every 96 pixels.
    auto& swipe =
        Provider<SwipeInputProvider>(R"(, "_camera": "#Camera"}, {"type": "Camera", "projection": "Orthographic")");
    StartGame();
    PressPointer(Middle);
    EXPECT_TRUE(swipe.IsPointerDown());
    // A rise of 0.2 is 19.2 pixels and gives 20, so a unit is worth 100. Rises of 0.5 and 2 would
    // give 50 and 200, and both are held at 30.
    MovePointer(Middle + Vector2(0, GetParam().rise * 96));
    EXPECT_NEAR(swipe.Value(), GetParam().value, 1e-2);
    MovePointer(Middle);
    // Going back to the start gives the negative value and not 0, so the rise is measured from the
    // pointer's last position and not from where it was pressed.
    EXPECT_NEAR(swipe.Value(), -GetParam().value, 1e-2);
    ReleasePointer();
    EXPECT_EQ(swipe.Value(), 0);
    EXPECT_FALSE(swipe.IsPointerDown());
}

INSTANTIATE_TEST_SUITE_P(Rises, SwipeTest, Values(SwipeCase{0.2f, 20}, SwipeCase{0.5f, 30}, SwipeCase{2, 30}));

TEST_F(InputProvidersTest, AJoystickGivesTheDirectionOfItsLeanOnTheAxesLeftOn) {
    SceneObject& canvas = Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Stick", "components": [
            {"type": "Image"}, {"type": "Joystick"}, {"type": "AnchoredRect", "anchors": "Center", "size": [100, 100]},
            {"type": "JoystickInputProvider", "_joystick": "#Joystick"}],
         "children": [{"name": "Across", "components": [
            {"type": "JoystickInputProvider", "_joystick": "..#Joystick", "_directions": [-1, 0]}]}]}]})");
    const auto& both = canvas.Child(0).Require<JoystickInputProvider>();
    const auto& across = canvas.Child(0).Child(0).Require<JoystickInputProvider>();
    StartGame();
    PressPointer(Middle);
    EXPECT_EQ(across.Value(), Vector2());
    MovePointer(Middle + Vector2(30, 40));
    // The lean of (30, 40) is 50 long, which gives the direction (0.6, 0.8).
    EXPECT_THAT(both.Value(), IsNear(Vector2(0.6f, 0.8f)));
    // The factors [-1, 0] flip the first axis and switch off the second. What is left is brought
    // back to length 1, so the result is -1 and not -0.6.
    EXPECT_THAT(across.Value(), IsNear(Vector2(-1, 0)));
    ReleasePointer();
    EXPECT_EQ(across.Value(), Vector2());
    EXPECT_FALSE(across.IsPointerDown());
}

TEST_F(InputProvidersTest, WithoutASessionTheUpdateFails) {
    // Takes away the session that SetUp spawned. The failed update is then reported as an error
    // and does not stop the test.
    Destroy(GameLogic::Instance().Owner());
    Provider<TapInputProvider>();
    Step(2);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("There is no game logic")));
}

TEST_F(InputProvidersTest, ATouchPanelPassesOnPressesWhileItChecks) {
    SceneObject& canvas = Spawn(R"({"components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "Image", "blocksPointer": false},
                                         {"type": "TouchPanel", "_blockMask": "#Image"}]}]})");
    TouchPanel& panel = canvas.Child(0).Require<TouchPanel>();
    EXPECT_EQ(TouchPanel::Instance().Get(), &panel);
    std::vector<Vector2> presses;
    panel.PointerPos.Add([&](Vector2 point) { presses.push_back(point); });
    // Three taps at different points, before, during and after the check, so the one point that
    // arrives shows which tap was passed on.
    Tap({100, 200});
    panel.SetIsCheckRaycast(true);
    EXPECT_TRUE(canvas.Child(0).Require<Image>().BlocksPointer());
    Tap({120, 220});
    panel.SetIsCheckRaycast(false);
    EXPECT_FALSE(canvas.Child(0).Require<Image>().BlocksPointer());
    Tap({140, 240});
    EXPECT_THAT(presses, ElementsAre(Vector2(120, 220)));
    Destroy(canvas);
    Step();
    // The static instance must become empty along with the panel, so that it does not point at a
    // destroyed object.
    EXPECT_FALSE(TouchPanel::Instance());
}

} // namespace
} // namespace fennick::session
