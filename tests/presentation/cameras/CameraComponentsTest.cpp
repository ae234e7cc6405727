/*
 * Tests the camera components one by one: switching between virtual cameras, follow targets,
 * blends, shakes, culling masks, height lock, position reset and keyboard movement. Many of them
 * are driven by events, so the tests raise an event through EventManager and read the result from
 * the camera, its noise or the director. Where a result is read without a step in between, the
 * component must act at once; where a step comes first, the work belongs to the frame. The shakes
 * are run under slowed time to show that they go by the real clock.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraNoise.h"
#include "engine/core/Time.h"
#include "events/EventsTypes.h"
#include "events/channel/EventKeys.h"
#include "events/channel/EventManager.h"
#include "presentation/PresentationTypes.h"
#include "presentation/cameras/CameraShake.h"
#include "presentation/cameras/CameraTweaks.h"
#include "presentation/cameras/CullingMaskSwitcher.h"
#include "presentation/cameras/PlayerDeathCameraShake.h"
#include "presentation/cameras/VirtualCameraBlendModeSwitch.h"
#include "presentation/cameras/VirtualCameraFollowTargetSetter.h"
#include "presentation/cameras/VirtualCameraPositionResetter.h"
#include "presentation/cameras/VirtualCameraSwitcher.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;
using events::EventManager;

class CameraComponentsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        // The components listen for events, so the event types are registered along with those of
        // the presentation.
        events::RegisterTypes(types);
        RegisterTypes(types);
    }

    /// A director, and a switcher over three virtual cameras "A", "B" and "C" that starts with "A".
    VirtualCameraSwitcher& Switcher(std::string_view mode) {
        Spawn(R"({"components": [{"type": "Camera"}, {"type": "CameraDirector"}]})");
        // The mode is put in as a JSON object, and the doubled braces are how fmt writes a single
        // one. The priorities of A and C, 3 and 30, differ on purpose: the tests can tell whether
        // a mode evened them out or left them alone.
        SceneObject& rig = Spawn(fmt::format(R"({{"components": [{{"type": "VirtualCameraSwitcher", "_type": {},
                "_startCamera": "A#VirtualCamera", "_cameras": ["A#VirtualCamera", "B#VirtualCamera", "C#VirtualCamera"]}}],
            "children": [{{"name": "A", "components": [{{"type": "VirtualCamera", "priority": 3}}]}},
                         {{"name": "B", "components": [{{"type": "VirtualCamera"}}]}},
                         {{"name": "C", "components": [{{"type": "VirtualCamera", "priority": 30}}]}}]}})",
                                             mode));
        return rig.Require<VirtualCameraSwitcher>();
    }

    static std::vector<int> Priorities(const VirtualCameraSwitcher& switcher) {
        std::vector<int> priorities;
        // Search::All also finds cameras on inactive objects, which the activation mode leaves
        // behind.
        for (const auto& camera : switcher.Owner().FindAllInChildren<VirtualCamera>(Search::All)) {
            priorities.push_back(camera->Priority());
        }
        return priorities;
    }

    static std::string Current(const VirtualCameraSwitcher& switcher) { return switcher.Current()->Owner().Name(); }
};

TEST_F(CameraComponentsTest, TheSwitcherGoesRoundItsCamerasByPriority) {
    VirtualCameraSwitcher& switcher = Switcher(R"({"type": "VirtualCameraPrioritySwitchMode"})");
    EXPECT_THAT(Priorities(switcher), ElementsAre(10, 10, 10));
    Step();
    // A switch takes 1 from the camera it leaves and adds 1 to the one it enters. From A to A that
    // cancels out, and all stay at 10.
    EXPECT_THAT(Priorities(switcher), ElementsAre(10, 10, 10)) << "the start camera switched to itself";
    switcher.SetNext();
    EXPECT_THAT(Priorities(switcher), ElementsAre(9, 11, 10));
    Step();
    EXPECT_EQ(World::Get().Find<CameraDirector>()->ActiveCamera()->Owner().Name(), "B");
    switcher.SetNext();
    // B goes back from 11 to 10 and C rises from 10 to 11, while A keeps the 9 it got when it was
    // left.
    EXPECT_THAT(Priorities(switcher), ElementsAre(9, 10, 11));
    switcher.SetNext();
    EXPECT_EQ(Current(switcher), "A");
    // The full round returns each camera the point it lost or gained, so priorities do not drift
    // however often the switcher goes round.
    EXPECT_THAT(Priorities(switcher), ElementsAre(10, 10, 10));
}

TEST_F(CameraComponentsTest, TheSwitcherCanGoByActivationAndFindItsCamerasItself) {
    VirtualCameraSwitcher& switcher = Switcher(R"({"type": "VirtualCameraActivationSwitchMode"})");
    const auto active = [&] {
        std::string names;
        for (const auto& camera : switcher.Owner().FindAllInChildren<VirtualCamera>(Search::All)) {
            names += camera->Owner().IsActive() ? camera->Owner().Name() : "-";
        }
        return names;
    };
    // This mode switches all the cameras off at the start and turns on the start camera in the
    // first frame.
    EXPECT_EQ(active(), "---");
    Step();
    EXPECT_EQ(active(), "A--");
    switcher.SetNext();
    switcher.SetNext();
    EXPECT_EQ(active(), "--C");

    // Reset puts the switcher into priority mode but keeps the current camera, so the next one
    // after C is A.
    switcher.Reset();
    switcher.SetNext();
    EXPECT_EQ(Current(switcher), "A") << "after the third, now by priority";
    // The activation mode never touched the priorities, and Reset does not even them out to 10. A
    // goes from 3 to 4 and C from 30 to 29, while B keeps its default of 10.
    EXPECT_THAT(Priorities(switcher), ElementsAre(4, 10, 29));
    // Switching by priority leaves activity alone, so C stays the one active camera although A is
    // now current.
    EXPECT_EQ(active(), "--C");
}

TEST_F(CameraComponentsTest, AnEmptySwitcherDoesNothing) {
    auto& switcher = Spawn(R"({"components": [{"type": "VirtualCameraSwitcher"}]})").Require<VirtualCameraSwitcher>();
    Step();
    // With neither a mode nor cameras set, both the first frame and a switch must pass without
    // effect.
    switcher.SetNext();
    EXPECT_FALSE(switcher.Current());
}

TEST_F(CameraComponentsTest, TheFollowTargetComesByEventAndGoesBackToTheMainOne) {
    SceneObject& rig = Spawn(R"({"components": [{"type": "VirtualCameraFollowTargetSetter"}],
                                 "children": [{"name": "Monster"}, {"name": "Player"}, {"name": "Other",
                                               "components": [{"type": "VirtualCamera"}]}]})");
    auto& setter = rig.Require<VirtualCameraFollowTargetSetter>();
    // The data gives the rig no VirtualCamera, yet it has one: the setter comes with its own.
    const VirtualCamera& camera = rig.Require<VirtualCamera>();
    const Handle<Transform> monster = rig.FindChild("Monster")->GetTransform();
    const Handle<Transform> player = rig.FindChild("Player")->GetTransform();

    // The second argument makes the player the main target, the one ResetTarget goes back to. The
    // target that arrives by event replaces the current one but not the main one.
    setter.SetTarget(player, true);
    EventManager::Invoke<Handle<Transform>>(VirtualCameraEvents::SetCameraFollowTarget, monster);
    EXPECT_EQ(camera.FollowTarget(), monster);
    auto& other = rig.FindChild("Other")->Require<VirtualCamera>();
    setter.CopyTarget(other);
    // CopyTarget hands over the current target, the monster, not the main one.
    EXPECT_EQ(other.FollowTarget(), monster);
    setter.ResetTarget();
    EXPECT_EQ(camera.FollowTarget(), player);

    Destroy(rig);
    Step();
    // Nothing may answer any more. The event would reach a destroyed setter if it had not stopped
    // listening, and the monster's handle is dead too, as it was a child of the rig.
    EventManager::Invoke<Handle<Transform>>(VirtualCameraEvents::SetCameraFollowTarget, monster);
}

TEST_F(CameraComponentsTest, TheBlendSwitchBringsBackTheTimeButKeepsTheStyle) {
    SceneObject& owner = Spawn(R"({"components": [{"type": "CameraDirector", "defaultBlend": {"time": 0.7}},
                                                  {"type": "VirtualCameraBlendModeSwitch", "_cameraDirector": "#CameraDirector"}]})");
    const auto& director = owner.Require<CameraDirector>();
    VirtualCameraBlendModeSwitch& blendSwitch = *VirtualCameraBlendModeSwitch::Instance();
    blendSwitch.SwitchBlendMode(BlendStyle::Cut, 2);
    EXPECT_EQ(director.DefaultBlend().style, BlendStyle::Cut);
    EXPECT_FLOAT_EQ(director.DefaultBlend().time, 2);
    // The style is changed again before the reset, so the Linear found below is the last style set
    // and not the one from the start.
    blendSwitch.SwitchBlendMode(BlendStyle::Linear);
    blendSwitch.Reset();
    EXPECT_EQ(director.DefaultBlend().style, BlendStyle::Linear);
    EXPECT_FLOAT_EQ(director.DefaultBlend().time, 0.7f);

    Destroy(owner);
    Step();
    // The shared instance is cleared along with its object, so callers have to expect an empty
    // result.
    EXPECT_FALSE(VirtualCameraBlendModeSwitch::Instance());
}

TEST_F(CameraComponentsTest, AShakeFollowsItsCurveInRealTimeAndEndsAtRest) {
    const auto shaker = [&](std::string_view curve) -> PlayerDeathCameraShake& {
        return Spawn(fmt::format(
                         R"({{"components": [{{"type": "PlayerDeathCameraShake", "_amplitudeByRealTime": {}}}]}})",
                         curve))
            .Require<PlayerDeathCameraShake>();
    };
    PlayerDeathCameraShake& shake = shaker("[[0, 0], [1, 2]]");
    const CameraNoise& noise = shake.Owner().Require<CameraNoise>();
    EXPECT_EQ(noise.Amplitude(), 0) << "still until shaken";
    // At a quarter of the speed, half a real second is just 0.125 of game time. The curve, which
    // rises from 0 to 2 within a second, would then give about 0.25 instead of the 1 expected
    // below.
    Time::Get().SetScale(0.25f);
    EventManager::Invoke(events::CameraEM::StartShake);
    RunFor(0.5);
    EXPECT_NEAR(noise.Amplitude(), 1, 0.05f);
    EventManager::Invoke(events::CameraEM::StartShake);
    Step();
    EXPECT_NEAR(noise.Amplitude(), 0, 0.05f) << "from the start again";
    RunFor(0.99);
    EXPECT_NEAR(noise.Amplitude(), 2, 0.05f);
    Step(2);
    // Past its last key the shake drops to 0 and does not hold the curve's final 2.
    EXPECT_EQ(noise.Amplitude(), 0);
    EXPECT_FALSE(shake.IsShaking());

    shake.StartShake();
    RunFor(0.5);
    EventManager::Invoke(events::GameStatesEM::EndGame);
    // The end of the game stills the camera within the event itself. The step after it shows that
    // the shake does not start up again in the next frame.
    EXPECT_EQ(noise.Amplitude(), 0);
    Step();
    EXPECT_EQ(noise.Amplitude(), 0);
    EXPECT_FALSE(shake.IsShaking());

    // A curve that ends at once gives no shake; one without keys does nothing at all.
    PlayerDeathCameraShake& instant = shaker("[[0, 3]]");
    instant.StartShake();
    EXPECT_EQ(instant.Owner().Require<CameraNoise>().Amplitude(), 0);
    auto& empty = Spawn(R"({"components": [{"type": "CameraNoise", "amplitude": 0.5},
                                            {"type": "PlayerDeathCameraShake", "_amplitudeByRealTime": []}]})")
                      .Require<PlayerDeathCameraShake>();
    empty.StartShake();
    Step();
    // Without keys the component leaves the noise alone and does not even set it to 0, so the 0.5
    // from the data remains.
    EXPECT_EQ(empty.Owner().Require<CameraNoise>().Amplitude(), 0.5f);
    EXPECT_FALSE(empty.IsShaking());
}

TEST_F(CameraComponentsTest, HeavyThingsShakeTheCameraForAMomentAndAShakeCutShortEnds) {
    SceneObject& camera = Spawn(R"({"components": [{"type": "VirtualCamera"},
        {"type": "CameraShake", "_fadeSeconds": 0.5, "_most": 2}]})");
    const CameraNoise& noise = camera.Require<CameraNoise>();
    SceneObject& step = Spawn(R"({"components": [{"type": "ShakeCameraAction", "_amplitude": 1.5}]})");
    // The action sits on an object of its own, and no field links it to the camera it shakes.
    auto& action = step.Require<ShakeCameraAction>();
    EXPECT_EQ(noise.Amplitude(), 0) << "still until shaken";

    // Scaled time does not slow the fade, and blows that come together add up to the most.
    Time::Get().SetScale(0.25f);
    action.Fire();
    EXPECT_EQ(noise.Amplitude(), 1.5f);
    action.Fire();
    // 1.5 and 1.5 would make 3, but "_most" caps the sum at 2.
    EXPECT_EQ(noise.Amplitude(), 2);
    RunFor(0.25);
    // The fade is linear over 0.5 real seconds: halfway through, 2 has become 1. After 0.55
    // seconds in all it is 0.
    EXPECT_NEAR(noise.Amplitude(), 1, 0.1f);
    RunFor(0.3);
    EXPECT_EQ(noise.Amplitude(), 0);

    action.Fire();
    camera.SetActive(false);
    camera.SetActive(true);
    // Switching the object off ends the shake and clears the amplitude, so the camera does not
    // come back with a leftover of 1.5.
    EXPECT_EQ(noise.Amplitude(), 0);
    Step(3);
    EXPECT_EQ(noise.Amplitude(), 0);
    action.Fire();
    EXPECT_EQ(noise.Amplitude(), 1.5f) << "shakes again after its object came back";
}

TEST_F(CameraComponentsTest, TheCutSceneHasACullingMaskOfItsOwn) {
    auto& camera = Spawn(R"({"components": [{"type": "Camera", "cullingMask": {"except": ["Default"]}},
        {"type": "CullingMaskSwitcher", "_camera": "#Camera", "_cullingMaskForCutScene": ["Default"]}]})")
                       .Require<Camera>();
    // The usual mask leaves out just the layer that the cut scene shows, so the two have no layer
    // in common and cannot be mistaken for each other.
    const LayerMask usual = camera.CullingMask();
    EventManager::Invoke(events::LevelEnum::LevelLoaded);
    EXPECT_EQ(camera.CullingMask().bits, usual.bits) << "it listens from its first frame";
    Step();
    EventManager::Invoke(events::LevelEnum::LevelLoaded);
    // Default is layer 0. This is the same event as before the step, now heard.
    EXPECT_EQ(camera.CullingMask().bits, LayerMask::Of(0).bits);
    EventManager::Invoke(events::LevelEnum::CutSceneEnded);
    EXPECT_EQ(camera.CullingMask().bits, usual.bits);
}

TEST_F(CameraComponentsTest, AFramedCameraCanBeLockedInHeightAndPutBack) {
    SceneObject& target = Spawn(R"({"name": "Target", "position": [0, 0, 0]})");
    SceneObject& rig = Spawn(R"({"position": [0, 5, -10], "components": [
        {"type": "VirtualCamera"}, {"type": "CameraFraming", "distance": 10, "damping": 0},
        {"type": "LockCameraY", "_yPosition": 7}, {"type": "VirtualCameraPositionResetter"}]})");
    rig.Require<VirtualCamera>().SetFollowTarget(target.GetTransform());
    Step();
    // With a damping of 0 the framing takes full effect in a single frame, and the lock then
    // decides the height: 7, not the rig's own 5.
    EXPECT_FLOAT_EQ(rig.Require<VirtualCamera>().State().position.y, 7);

    const Quaternion start = rig.GetTransform().Rotation();
    const Vector3 startPosition = rig.GetTransform().Position();
    rig.GetTransform().SetPosition(startPosition + Vector3(3, 1, 4));
    rig.GetTransform().SetRotation(FromEuler({0, 90, 0}));
    rig.Require<VirtualCameraPositionResetter>().ResetPosition();
    // The reset brings back x and z but keeps the present height: of the shift by (3, 1, 4) just
    // the 1 in y remains.
    EXPECT_THAT(rig.GetTransform().Position(), IsNear(startPosition + Vector3(0, 1, 0)));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(rig.GetTransform().Rotation(), start)), 1, 1e-4f);
}

TEST_F(CameraComponentsTest, TheKeyboardMovesTheCameraFasterWithShift) {
    SceneObject& rig = Spawn(R"({"components": [{"type": "CameraKeyboardMovement", "moveSpeed": 2}]})");
    Play({KeyEvent{Key::RightArrow, true}});
    RunFor(0.5);
    Play({KeyEvent{Key::LeftShift, true}, KeyEvent{Key::UpArrow, true}});
    // Read after the keys are down, because the frames that Play takes already move the camera.
    const Vector3 before = rig.GetTransform().Position();
    RunFor(0.5);
    EXPECT_NEAR(before.x, 1, 0.15f) << "some frames pass while the keys go down";
    // The right arrow is still held. Shift doubles the speed from 2 to 4, which gives 2 units on
    // each axis in half a second; the diagonal is not shortened to the length of a single
    // direction.
    EXPECT_THAT(rig.GetTransform().Position() - before, IsNear(Vector3(2, 0, 2), 0.1f));
}

TEST_F(CameraComponentsTest, DataNamesTheHelpersByTheirFullNames) {
    // Data can refer to a type by these names, so moving or renaming a class in C++ must leave
    // them as they are. The last three have no prefix at all.
    EXPECT_THAT(
        (std::vector{TypeOf<VirtualCameraFollowTargetSetter>().FullName(),
                     TypeOf<VirtualCameraPositionResetter>().FullName(), TypeOf<PlayerDeathCameraShake>().FullName(),
                     TypeOf<LockCameraY>().FullName(), TypeOf<VirtualCameraSwitcher>().FullName(),
                     TypeOf<VirtualCameraPrioritySwitchMode>().FullName(),
                     TypeOf<VirtualCameraBlendModeSwitch>().FullName(), TypeOf<CullingMaskSwitcher>().FullName(),
                     TypeOf<CameraKeyboardMovement>().FullName()}),
        ElementsAre("Corvane.Misc.VirtualCameras.VirtualCameraFollowTargetSetter",
                    "Corvane.Misc.VirtualCameras.VirtualCameraPositionResetter",
                    "Corvane.Misc.VirtualCameras.PlayerDeathCameraShake", "Corvane.Misc.VirtualCameras.LockCameraY",
                    "Corvane.Misc.VirtualCameras.Switching.VirtualCameraSwitcher",
                    "Corvane.Misc.VirtualCameras.Switching.VirtualCameraPrioritySwitchMode",
                    "VirtualCameraBlendModeSwitch", "CullingMaskSwitcher", "CameraKeyboardMovement"));
}

} // namespace
} // namespace fennick::presentation
