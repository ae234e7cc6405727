/*
 * Checks that a Camera converts points between world, viewport, clip space and screen
 * consistently, and which camera counts as the main one as cameras are spawned, deactivated and
 * disabled.
 */
#include "engine/camera/Camera.h"

#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenTheWorldAndTheScreen) {
    Screen::Get().Resize({200, 100});
    Camera& camera = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [3, 3, 3],
        "components": [{"type": "Camera", "fieldOfView": 90, "orthographicSize": 2, "nearClip": 1}]})")
                         .Require<Camera>();
    // The camera faces +x, so the offset (4, 1, -4) is 4 ahead, 1 up and 4 to the right. In
    // perspective the half view at that depth is 8 by 4, giving (1 + 4/8) * 100 = 150 and (1 +
    // 1/4) * 50 = 62.5. Orthographic has a half view of 4 by 2, giving 200 and 75. The scale of 3
    // must not matter.
    const Vector3 point = {5, 3, -1};

    struct Case {
        Projection projection;
        Vector3 onScreen;
        Vector3 rayDirection;
    };
    for (const auto& [projection, onScreen, rayDirection] :
         {Case{Projection::Perspective, {150, 62.5f, 4}, Normalized(Vector3(4, 1, -4))},
          Case{Projection::Orthographic, {200, 75, 4}, Axis::Right}}) {
        camera.SetProjection(projection);
        EXPECT_THAT(camera.WorldToScreen(point), IsNear(onScreen));
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));

        const Ray ray = camera.ScreenRay(onScreen);
        EXPECT_THAT(ray.direction, IsNear(rayDirection));
        // Rays start on the near plane, at depth 1.
        EXPECT_THAT(camera.WorldToScreen(ray.origin), IsNear(Vector3(onScreen.x, onScreen.y, 1), 1e-3f));

        const Vector4 clip = camera.WorldToClip() * Vector4(point, 1);
        EXPECT_THAT((Vector2(clip) / clip.w + 1.0f) * Vector2(100, 50), IsNear(Vector2(onScreen)));
        // One unit behind the camera, so the depth is negative.
        EXPECT_LT(camera.WorldToViewport({0, 2, 3}).z, 0);
    }
}

struct CameraSeeker final : Component {
    // Runs while its object is being created, and the Camera listed after it must already be
    // found.
    void OnCreate() override { found = Camera::Main(); }

    Handle<Camera> found;
};

TEST_F(CameraTest, TheMainCameraIsTheNewestThatIsOnEvenBeforeItsHooksRun) {
    TypeRegistry::Get().Add<CameraSeeker>();
    // A camera in a loaded template that was never spawned does not count.
    WriteAsset("Dormant", R"({"components": [{"type": "Camera"}]})");
    Assets::Get().Load<Template>("Dormant");
    EXPECT_FALSE(Camera::Main());

    const Handle<Camera> first = Spawn(R"({"components": [{"type": "Camera"}]})").Find<Camera>();
    SceneObject& second = Spawn(R"({"components": [{"type": "CameraSeeker"}, {"type": "Camera"}]})");
    EXPECT_EQ(second.Require<CameraSeeker>().found, second.Find<Camera>());

    second.SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace fennick
