/*
 * Checks ScreenBound, which projects the corners of the camera's view onto the ground and answers
 * whether a point lies inside them seen from above. LookDown sets up a camera whose view on the
 * ground is a rectangle, and HalfView works out the size of that rectangle independently, so the
 * expected corners are plain arithmetic. The static look-ups need a ScreenBound in the scene and
 * throw without one.
 */
#include "navigation/screen/ScreenBound.h"
#include "navigation/NavigationTypes.h"

#include "engine/device/Screen.h"
#include "engine/render/DebugDraw.h"
#include "support/EngineTest.h"

namespace fennick::navigation {
namespace {

using namespace testing;

class ScreenBoundTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    /// A camera 10 above the origin, looking straight down with the top of the screen towards +z.
    void LookDown(std::string_view fields = "") {
        Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]})");
        // The fields come right after the type, so a text that is not empty has to begin with a
        // comma.
        Spawn(fmt::format(R"({{"components": [{{"type": "ScreenBound"{}}}]}})", fields));
    }

    /// How far the view reaches from its middle at the ground, across and up.
    static Vector2 HalfView() {
        // Half of a 60 degree vertical view is 30 degrees, which from a height of 10 reaches about
        // 5.77 along the ground. The aspect ratio widens that for the way across.
        const float up = 10 * std::tan(Radians(30.0f));
        return {up * Screen::Get().Aspect(), up};
    }
};

TEST_F(ScreenBoundTest, WithoutOneBothLookUpsThrowTheirOwnTexts) {
    // ThrowsMessage compares the whole text, and the two texts differ, so neither can stand in for
    // the other.
    EXPECT_THAT([] { ScreenBound::GetBound(); },
                ThrowsMessage<InvalidOperationError>("Screen bound instacne not found"));
    EXPECT_THAT([] { ScreenBound::RecalculateBound(); },
                ThrowsMessage<InvalidOperationError>("Screen bound instance not found"));
}

TEST_F(ScreenBoundTest, TheCornersFallOnTheGroundAndTheTopStopsAtItsShare) {
    // With this camera, which stands at z = 0, all three offset modes have to give the same
    // corners.
    for (const std::string_view mode : {"MinusPos", "Pos", "Value"}) {
        LookDown(fmt::format(R"(, "_cameraZOffsetMode": "{}", "_cameraZOffsetValue": 3)", mode));
        const ScreenBound::Bound& bound = ScreenBound::GetBound();
        const float x = HalfView().x;
        const float z = HalfView().y;
        EXPECT_THAT(bound.LeftDownBound, IsNear(Vector3(-x, 0, -z), 0.01f)) << mode;
        EXPECT_THAT(bound.RightDownBound, IsNear(Vector3(x, 0, -z), 0.01f)) << mode;
        // The scaled top is 0.7 of the way from the middle to the upper edge, about 4.04 instead
        // of 5.77. The bottom corners are not scaled, and the unscaled fields keep the full view.
        EXPECT_THAT(bound.LeftUpBound, IsNear(Vector3(-x, 0, 0.7f * z), 0.01f)) << mode;
        EXPECT_THAT(bound.RightUpBound, IsNear(Vector3(x, 0, 0.7f * z), 0.01f)) << mode;
        EXPECT_THAT(bound.LeftUpBoundUnscaled, IsNear(Vector3(-x, 0, z), 0.01f)) << mode;
        EXPECT_THAT(bound.RightUpBoundUnscaled, IsNear(Vector3(x, 0, z), 0.01f)) << mode;
    }
}

TEST_F(ScreenBoundTest, APointIsOnScreenFromAboveWithinTheScaledBound) {
    LookDown();
    const float x = HalfView().x;
    const float z = HalfView().y;
    // The scaled bound runs from -z to 0.7 * z, so its middle is at -0.15 * z, on the line where
    // its two triangles meet. The height of 5 shows that y is ignored.
    const Vector3 diagonalMiddle = {0, 5, (0.7f * z - z) / 2};
    EXPECT_TRUE(ScreenBound::IsContainTopDown(diagonalMiddle)) << "the diagonal between the triangles is inside";
    EXPECT_TRUE(ScreenBound::IsContainTopDown({x, 0, -z})) << "so is a corner";
    // 0.85 lies between 0.7 and 1, so this point is in the camera's view but outside the scaled
    // bound.
    EXPECT_FALSE(ScreenBound::IsContainTopDown({0, 0, 0.85f * z})) << "above the scaled top";
    EXPECT_FALSE(ScreenBound::IsContainTopDown({x + 0.1f, 0, 0}));
}

TEST_F(ScreenBoundTest, TheBoundFollowsTheCameraAndIsDrawnForTheDeveloper) {
    LookDown();
    DebugDraw::Get().SetShown(true);
    Camera::Main()->GetTransform().SetPosition({5, 10, 0});
    // One frame is enough for the bound to follow the camera, with no call of RecalculateBound.
    // The same frame leaves the marks that are counted below.
    Step();
    EXPECT_THAT(ScreenBound::GetBound().LeftDownBound, IsNear(Vector3(5 - HalfView().x, 0, -HalfView().y), 0.01f));
    std::vector<DebugDraw::Kind> kinds;
    for (const DebugDraw::Mark& mark : DebugDraw::Get().Marks()) {
        kinds.push_back(mark.kind);
        EXPECT_EQ(mark.color, (Color{0, 0, 1, 1}));
    }
    // Four spheres and four lines match the four corners and the four edges of the bound.
    EXPECT_EQ(std::ranges::count(kinds, DebugDraw::Kind::Sphere), 4);
    EXPECT_EQ(std::ranges::count(kinds, DebugDraw::Kind::Line), 4);
}

} // namespace
} // namespace fennick::navigation
