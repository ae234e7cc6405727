/*
 * Checks how a CameraDirector picks a virtual camera, blends between them and moves its own Camera
 * to the result. Shot and Follower spawn the virtual cameras, and Eye, Lens and TargetOnScreen
 * read what the director shows. That changes only when a frame runs, so the tests set things up,
 * call Step and then look. Unless a test replaces the blend, it is linear over one second, or 60
 * frames.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraExtension.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraNoise.h"
#include "engine/core/Time.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class HoldHeight final : public CameraExtension {
    // Replaces the height after the body is placed, so a test can tell whether aiming happens
    // before or after that.
    void OnBodyPlaced(CameraState& state) override { state.position.y = 10; }
};

class VirtualCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _director = Spawn(R"({"components": [{"type": "CameraDirector",
            "defaultBlend": {"style": "Linear", "time": 1}}]})")
                        .Require<CameraDirector>();
        _target = Spawn("{}").GetTransform();
    }

    VirtualCamera& Shot(const Vector3& position, const Vector3& angles = {}, const std::string& fields = {},
                        const std::string& stages = {}) {
        // The fields continue the component and the stages continue the list, so a value given for
        // either must begin with a comma.
        SceneObject& object = Spawn(R"({"components": [{"type": "VirtualCamera")" + fields + "}" + stages + "]}");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(FromEuler(angles));
        return object.Require<VirtualCamera>();
    }

    VirtualCamera& Follower(const Vector3& angles, const std::string& framing) {
        VirtualCamera& camera = Shot({}, angles, "", R"(, {"type": "CameraFraming", )" + framing + "}");
        camera.SetFollowTarget(_target);
        return camera;
    }

    Camera& Lens() { return _director->Owner().Require<Camera>(); }
    Vector3 Eye() { return _director->GetTransform().Position(); }
    Vector2 TargetOnScreen() { return Lens().WorldToViewport(_target->Position()); }

    Handle<CameraDirector> _director;
    Handle<Transform> _target;
};

TEST_F(VirtualCameraTest, TheHighestPriorityLeadsAndAmongEqualsTheLatest) {
    VirtualCamera& first = Shot({1, 0, 0});
    VirtualCamera& second = Shot({2, 0, 0});
    Shot({3, 0, 0}, {}, R"(, "priority": 9)");
    // A cut ignores the time of 5, so the first frame shows the new leader fully.
    _director->SetDefaultBlend({BlendStyle::Cut, 5});
    const auto shown = [&] {
        Step();
        return Eye().x;
    };

    // The third shot is newer but has priority 9, below the default. The checks that follow pin
    // that default to 10: the first shot takes the lead when set to 10, and the second wins it
    // back by being enabled again, which makes it the latest among equals.
    EXPECT_EQ(shown(), 2);
    first.SetPriority(10);
    EXPECT_EQ(shown(), 1);
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_EQ(shown(), 2);
    second.Owner().SetActive(false);
    EXPECT_EQ(shown(), 1);
    first.SetPriority(8);
    EXPECT_EQ(shown(), 3);
}

TEST_F(VirtualCameraTest, ABlendKeepsTheHorizonLevelFollowsBothShotsAndCanBeInterrupted) {
    VirtualCamera& first = Shot({}, {60, 300, 0}, R"(, "fieldOfView": 40)");
    Step();
    EXPECT_FALSE(_director->IsBlending());

    VirtualCamera& second = Shot({8, 0, 0}, {10, 80, 0});
    Step();
    // Applies to the next blend; the one under way stays linear over one second.
    _director->SetDefaultBlend({BlendStyle::EaseInOut, 2});
    first.GetTransform().SetPosition({0, 2, 0});
    // The blend is halfway after 30 frames. The first shot has moved to y 2 meanwhile and counts
    // as it stands now, so the eye is at (4, 1, 0). Yaw goes the short way from 300 to 440,
    // through 370, which is 10, and the pitch is the mean of 60 and 10.
    Step(29);
    EXPECT_THAT(Eye(), IsNear(Vector3(4, 1, 0)));
    EXPECT_LT(Angle(_director->GetTransform().Rotation(), FromEuler({35, 10, 0})), 0.1f);
    EXPECT_NEAR(Lens().FieldOfView(), 50, 1e-3f);

    // Turns the blend around in the middle. The new one starts from the mixed view at (4, 1, 0),
    // and its easing hardly moves in the first frame.
    second.SetEnabled(false);
    Step();
    EXPECT_THAT(Eye(), IsNear(Vector3(4, 1, 0), 0.01f));
    // The new blend holds on to the mixed view, so losing the second shot does not disturb it.
    // After 60 of its 120 frames the eye is midway to (0, 2, 0).
    Destroy(second.Owner());
    Step(59);
    EXPECT_THAT(Eye(), IsNear(Vector3(2, 1.5f, 0)));
    Step(61);
    EXPECT_FALSE(_director->IsBlending());
    EXPECT_EQ(Eye(), Vector3(0, 2, 0));
}

TEST_F(VirtualCameraTest, ItBlendsFromADisabledCameraButCutsFromADestroyedOne) {
    VirtualCamera& low = Shot({});
    VirtualCamera& middle = Shot({0, 10, 0});
    VirtualCamera& high = Shot({0, 20, 0});
    Step();
    high.Owner().SetActive(false);
    // Half of the linear second lies between 20 and 10, so the eye is at 15.
    Step(30);
    EXPECT_NEAR(Eye().y, 15, 1e-3f);

    // The shot being blended to is gone, so the view jumps to the remaining one with no blend.
    Destroy(middle.Owner());
    Step();
    EXPECT_EQ(Eye().y, 0);

    Destroy(low.Owner());
    // With no virtual camera left, the director leaves its transform alone.
    _director->GetTransform().SetPosition({1, 2, 3});
    Step(2);
    EXPECT_EQ(Eye(), Vector3(1, 2, 3));
}

TEST_F(VirtualCameraTest, FramingStartsInPlaceThenGlidesAlikeAtAnyFrameRateUnlessToldOfAJump) {
    VirtualCamera& camera = Follower({50, 30, 0}, R"("distance": 20, "screenPosition": [0.3, 0.6], "damping": 2)");
    Step();
    EXPECT_THAT(Lens().WorldToViewport({}), IsNear(Vector3(0.3f, 0.6f, 20)));
    const Vector3 start = Eye();

    // The first placement above was immediate, but this move is damped. After one second a tenth
    // of the 10 units remains, and another second, in ten long frames, leaves a tenth of that, so
    // the eye has gone 9 and then 9.9.
    _target->SetPosition({10, 0, 0});
    EXPECT_EQ(AllocationsDuring([&] { Step(60); }), 0u);
    EXPECT_THAT(Eye() - start, IsNear(Vector3(9, 0, 0), 1e-3f));
    Step(10, 0.1);
    EXPECT_THAT(Eye() - start, IsNear(Vector3(9.9f, 0, 0), 1e-3f));

    _target->SetPosition({10, 0, 100});
    // The jump is passed on whole while the lag of 0.1 in x stays as it was.
    camera.Owner().Require<CameraFraming>().NoteTargetJumped({0, 0, 100});
    Step();
    EXPECT_THAT(Eye() - start, IsNear(Vector3(9.9f, 0, 100), 0.01f));

    const Vector3 last = Eye();
    Destroy(_target->Owner());
    Step(30);
    EXPECT_THAT(Eye(), IsNear(last, 0.01f));
}

TEST_F(VirtualCameraTest, TheTargetRoamsFreelyInsideTheDeadZone) {
    Follower({}, R"("deadZone": [0.4, 0.4], "damping": 0)");
    Step();
    _target->SetPosition({1, 1, 0});
    Step();
    EXPECT_THAT(Eye(), IsNear(Vector3(0, 0, -10)));
    // The zone reaches 0.2 to each side of the centre. Without damping the target ends exactly on
    // its edge, at 0.7 and 0.3.
    _target->SetPosition({30, -30, 0});
    Step();
    EXPECT_THAT(TargetOnScreen(), IsNear(Vector2(0.7f, 0.3f)));
}

TEST_F(VirtualCameraTest, AnEnabledExtensionMovesTheBodyBeforeItAims) {
    VirtualCamera& camera = Shot({}, {}, R"(, "followOffset": [0, 1, -5])");
    camera.SetFollowTarget(_target);
    camera.SetLookTarget(_target);
    auto& hold = camera.Owner().Add<HoldHeight>();
    _target->SetPosition({3, 0, 0});
    Step();
    // Following gives (3, 1, -5) and the extension lifts it to 10. Aiming comes after that, so the
    // target is still in the centre of the view.
    EXPECT_EQ(Eye(), Vector3(3, 10, -5));
    EXPECT_EQ(camera.GetTransform().Position(), Eye());
    EXPECT_THAT(TargetOnScreen(), IsNear(Vector2(0.5f)));

    hold.SetEnabled(false);
    Step();
    EXPECT_EQ(Eye(), Vector3(3, 1, -5));
}

TEST_F(VirtualCameraTest, NoiseShakesTheViewWhileTimeStandsStillAndLeavesNoDrift) {
    VirtualCamera& camera =
        Shot({0, 5, 0}, {}, "", R"(, {"type": "CameraNoise", "amplitude": 2, "offset": [1, 0, 0]})");
    Time::Get().SetScale(0);
    std::vector<float> sways;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        sways.push_back(Eye().x);
    }
    // The sway has to stay within the amplitude of 2 and also reach a good part of it on both
    // sides.
    EXPECT_THAT(std::ranges::minmax(sways), FieldsAre(AllOf(Ge(-2), Lt(-0.7f)), AllOf(Gt(0.7f), Le(2))));

    camera.Owner().Require<CameraNoise>().SetAmplitude(0);
    Step();
    // Exact equality shows that the noise never builds up in the shot's own pose.
    EXPECT_EQ(Eye(), Vector3(0, 5, 0));
    EXPECT_EQ(_director->GetTransform().Rotation(), Quaternion());
}

} // namespace
} // namespace fennick
