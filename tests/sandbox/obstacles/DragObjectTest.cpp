/*
 * Drags a crate with a simulated pointer under a camera that looks straight down, and checks its
 * position, its frozen axes and its events. Pointer positions are given as world points and
 * projected through the main camera, so that camera must exist before a press or a move. One test
 * drags over ground that is always hit; the other leaves a small tile to see what happens when the
 * cast finds no ground.
 */
#include "sandbox/obstacles/DragObject.h"
#include "../PlaygroundTest.h"
#include "engine/camera/Camera.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class DragObjectTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        // A fixed screen size keeps the projection, and with it the pointer positions, the same on
        // every machine.
        Screen::Get().Resize({360, 640});
        Spawn(R"({"name": "Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
            "components": [{"type": "Camera"}]})");
    }

    /// A floating crate at the origin that is dragged over the layers of `mask`.
    DragObject& Crate(std::string_view mask) {
        return Spawn(fmt::format(R"({{"position": [0, 0.5, 0], "components": [
            {{"type": "RigidBody", "gravity": false}}, {{"type": "BoxCollider"}}, {{"type": "Tally"}},
            {{"type": "DragObject", "_offset": [0, 0.5, 0], "_boxCastSize": [0.2, 0.2, 0.2], "_groundMask": {},
             "_movingBody": "#RigidBody", "_moveConstraints": ["Rotation", "PositionY"],
             "_events": {{"StartDrag": [{{"target": "#Tally", "operation": "Count"}}],
                         "EndDrag": [{{"target": "#Tally", "operation": "Count"}}]}}}}]}})",
                                 mask))
            .Require<DragObject>();
    }

    // The projected point has a depth as well, which is dropped because a pointer has none.
    static Vector2 ScreenPoint(const Vector3& world) { return Vector2(Camera::Main()->WorldToScreen(world)); }
};

TEST_F(DragObjectTest, ACrateFollowsThePointerOverTheGroundFromThePressToTheRelease) {
    Spawn(R"({"layer": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [40, 1, 40]}]})");
    DragObject& drag = Crate(R"(["Ground"])");
    RigidBody& body = drag.Owner().Require<RigidBody>();
    const Tally& events = drag.Owner().Require<Tally>();

    PressPointer(ScreenPoint({0, 1, 0}));
    EXPECT_TRUE(drag.IsDrag());
    EXPECT_EQ(events.count, 1);
    // The move constraints hold during the drag only; after the release the body is back to no
    // frozen axes.
    EXPECT_EQ(body.Frozen(), Freeze::Rotation | Freeze::PositionY);

    MovePointer(ScreenPoint({3, 0, 2}));
    // The box comes down on the ground a tenth above it, and the offset lifts it further.
    EXPECT_THAT(drag.GetTransform().Position(), IsNear(Vector3(3, 0.6f, 2), 0.05f));

    ReleasePointer();
    EXPECT_FALSE(drag.IsDrag());
    EXPECT_EQ(events.count, 2);
    EXPECT_EQ(body.Frozen(), Freeze::None);
    MovePointer(ScreenPoint({-3, 0, 0}));
    EXPECT_THAT(drag.GetTransform().Position(), IsNear(Vector3(3, 0.6f, 2), 0.05f)) << "let go, it stays";
}

TEST_F(DragObjectTest, OffTheGroundTheCrateKeepsItsLastDistanceAlongThePointer) {
    // A small tile, and the crate on the same layer, so that the cast meets only the crate itself off the tile.
    Spawn(R"({"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [2, 1, 2]}]})");
    DragObject& drag = Crate(R"(["Default"])");
    PressPointer(ScreenPoint({0, 1, 0}));
    // This move has to come first, as it gives the drag a hit on the tile whose distance it can
    // keep.
    MovePointer(ScreenPoint({0.2f, 0, 0}));
    const Vector3 onTile = drag.GetTransform().Position();
    EXPECT_NEAR(onTile.y, 0.6f, 0.05f);
    const Ray first = Camera::Main()->ScreenRay(Input::Get().PointerPosition());
    // The offset is taken off again to get back to the point where the cast stopped, whose
    // distance along the ray is what the crate keeps.
    const float distance = glm::distance(first.origin, onTile - Vector3(0, 0.5f, 0));

    // The tile ends at 1 in x and z, so this point is well off it. The crate now hangs on the new
    // ray at the old distance.
    MovePointer(ScreenPoint({4, 0, 3}));
    const Ray last = Camera::Main()->ScreenRay(Input::Get().PointerPosition());
    EXPECT_THAT(drag.GetTransform().Position(), IsNear(last.At(distance), 1e-3f)) << "without the offset";
    ReleasePointer();
}

} // namespace
} // namespace fennick::sandbox
