/*
 * Runs moving obstacles through the engine and checks where the value between 0 and 1 and the body
 * end up. `Obstacle()` builds the scene from JSON, a test then steps frames or calls `SetValue()`,
 * and the result is read back from `Value()` and from the body's position or rotation. The value
 * can be read at once, while the tests let a frame pass before they look at the body. The last
 * tests cover the projection behind a slide's starting value and a component that scales the speed
 * over time.
 */
#include "../PlaygroundTest.h"
#include "engine/core/Errors.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "sandbox/obstacles/DynamicObstacle.h"
#include "sandbox/obstacles/ObstacleMultiplySpeed.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class ObstacleTest : public PlaygroundTest {
protected:
    /// A kinematic block at (0, 1, 0), turned by `yaw`, on a `DynamicObstacle` with these further fields.
    DynamicObstacle& Obstacle(std::string_view fields, std::string_view body = R"("kinematic": true)", float yaw = 0) {
        // Both `body` and `fields` are pasted into the JSON as they are, so they must be lists of
        // `"key": value` pairs without outer braces. An empty one would leave a comma with nothing
        // behind it. Doubled braces are literal braces to fmt.
        return Spawn(fmt::format(R"({{"position": [0, 1, 0], "rotation": [0, {}, 0], "components": [
            {{"type": "RigidBody", {}}}, {{"type": "BoxCollider"}},
            {{"type": "DynamicObstacle", "Handler": "#RigidBody", {}}}]}})",
                                 yaw, body, fields))
            .Require<DynamicObstacle>();
    }

    // The ends are offsets from where the obstacle stands: with the block at (0, 1, 0) it runs
    // from (-2, 1, 0) to (2, 1, 0).
    static constexpr std::string_view Slide =
        R"("_movingType": {"type": "Moving", "_min": [-2, 0, 0], "_max": [2, 0, 0]})";
};

TEST_F(ObstacleTest, ASlideStartsWhereItStandsAndGoesBackAndForth) {
    DynamicObstacle& obstacle = Obstacle(fmt::format(R"({}, "_speed": 1)", Slide));
    RigidBody& body = obstacle.Handler.Get()->Owner().Require<RigidBody>();
    // Frames of one physics step each.
    Step(1, 0.02);
    // The block stands at offset 0 between -2 and 2, so its value is (0 + 2) / 4 = 0.5 and it
    // doesn't jump on the first frame.
    EXPECT_FLOAT_EQ(obstacle.Value(), 0.5f);
    EXPECT_THAT(body.Position(), IsNear(Vector3(0, 1, 0)));
    // At speed 1, 25 steps of 0.02 s add 0.5 to the value, from 0.5 to 1, which is x = 2. The 50
    // steps after that cover the whole way back to x = -2.
    Step(25, 0.02);
    EXPECT_THAT(body.Position(), IsNear(Vector3(2, 1, 0), 1e-3f));
    Step(50, 0.02);
    EXPECT_THAT(body.Position(), IsNear(Vector3(-2, 1, 0), 1e-3f));

    obstacle.SetAutoLoopType(DynamicObstacle::AutoModeLoopType::Repeat);
    Step(25, 0.02);
    EXPECT_LT(obstacle.Value(), 0.5f) << "round and round: past the end it starts again from the other";
}

TEST_F(ObstacleTest, AWrittenValueIsKeptBetweenNoughtAndOne) {
    DynamicObstacle& obstacle =
        Obstacle(fmt::format(R"({}, "_autoMove": false, "StartMoveFromThisPosition": false)", Slide));
    RigidBody& body = obstacle.Owner().Require<RigidBody>();
    // 1.7 is cut to 1 and -0.3 to 0, so a written value can't push the body past an end of the
    // slide.
    obstacle.SetValue(1.7f);
    EXPECT_EQ(obstacle.Value(), 1);
    Step();
    EXPECT_THAT(body.Position(), IsNear(Vector3(2, 1, 0)));
    obstacle.SetValue(-0.3f);
    EXPECT_EQ(obstacle.Value(), 0);
    Step();
    EXPECT_THAT(body.Position(), IsNear(Vector3(-2, 1, 0)));
}

TEST_F(ObstacleTest, ATurnOfAQuarterTurnsTheBodyNinetyDegreesFromWhereItWasTurned) {
    DynamicObstacle& obstacle = Obstacle(
        R"("_movingType": {"type": "Rotating", "_axis": [0, 1, 0]}, "_autoMove": false)", R"("kinematic": true)", 30);
    // The body starts at a yaw of 30 degrees, and 0.25 of a full turn adds 90, which gives the 120
    // expected below.
    obstacle.SetValue(0.25f);
    // A rotating type can't work out a value from where the body stands, so it logs a message
    // instead of failing.
    EXPECT_THAT(TakeMessages(),
                Contains(HasSubstr("этот тип передвижение не умеет начинать движение с стартовой позиции")));
    EXPECT_FLOAT_EQ(obstacle.Value(), 0.25f) << "it starts from the value given";
    Step();
    const Vector3 forward = obstacle.Owner().Require<RigidBody>().Rotation() * Vector3(0, 0, 1);
    EXPECT_THAT(forward, IsNear(FromEuler({0, 120, 0}) * Vector3(0, 0, 1)));
}

TEST_F(ObstacleTest, ASlideOfNoLengthNeverMoves) {
    DynamicObstacle& obstacle =
        Obstacle(R"("_movingType": {"type": "Moving", "_min": [1, 0, 0], "_max": [1, 0, 0]}, "_speed": 1)");
    Step(1, 0.02);
    EXPECT_EQ(obstacle.Value(), 0) << "its ends are equal, so the start stands for 0";
    RunFor(1);
    // Both ends are at offset x = 1, yet the body stays at x = 0: a slide without length doesn't
    // pull it to its ends either.
    EXPECT_THAT(obstacle.Owner().Require<RigidBody>().Position(), IsNear(Vector3(0, 1, 0)));
}

TEST_F(ObstacleTest, AnObstacleWithoutAMovingTypeOrWithAFreeBodyIsTold) {
    DynamicObstacle& bare = Obstacle(R"("_autoMove": false)");
    EXPECT_THAT([&] { bare.SetValue(0.5f); }, ThrowsWith<InvalidOperationError>("тип передвижения не задан"));
    // Leaving "kinematic" out of the body's fields gives a body that physics would move. The
    // obstacle reports it, and the body is kinematic afterwards.
    DynamicObstacle& free = Obstacle(fmt::format(R"({}, "_autoMove": false)", Slide), R"("gravity": false)");
    free.SetValue(0.5f);
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("Динамическим препядствиям запрещено иметь физику")));
    EXPECT_TRUE(free.Handler->IsKinematic());
}

TEST_F(ObstacleTest, InverseLerpMeasuresAlongTheWayWithoutLimits) {
    struct Case {
        Vector3 a, b, value;
        float share;
    };
    // The shares are dot(value - a, b - a) / |b - a|². For the first case that is (1 * 2) / 4 =
    // 0.5, and the 5 in y drops out as it is across the way. The third gives (-1 * 2) / 4 = -0.5,
    // before the start. The last has no length to divide by and must give 0.
    for (const Case& test : {
             Case{{0, 0, 0}, {2, 0, 0}, {1, 5, 0}, 0.5f},
             Case{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, 2},
             Case{{1, 1, 1}, {1, 1, 3}, {0, 0, 0}, -0.5f},
             Case{{1, 1, 1}, {1, 1, 1}, {5, 0, 0}, 0},
         }) {
        EXPECT_FLOAT_EQ(Moving::InverseLerp(test.a, test.b, test.value), test.share);
    }
}

TEST_F(ObstacleTest, ASpeedCurveScalesTheStartSpeedUntilItIsDisabled) {
    DynamicObstacle& obstacle = Obstacle(fmt::format(R"({}, "_speed": 0.5)", Slide));
    // The curve rises from 1 at 0 s to 3 at 1 s, so after half a second the factor is 2 and the
    // speed 0.5 * 2 = 1. The speed grows by 1 per second here, so the tolerance of 0.05 allows for
    // 0.05 s of frame timing.
    auto& multiply = obstacle.Owner().Add<ObstacleMultiplySpeed>(
        [](ObstacleMultiplySpeed& added) { added._speedMultiply = Curve::Linear(0, 1, 1, 3); });
    RunFor(0.5);
    EXPECT_NEAR(obstacle.Speed(), 0.5f * 2, 0.05f);
    // Disabling puts the start speed back exactly, hence the comparison without a tolerance.
    multiply.SetEnabled(false);
    EXPECT_EQ(obstacle.Speed(), 0.5f);

    // One disabled before its first frame has no start speed yet, and leaves the obstacle's alone.
    DynamicObstacle& other = Obstacle(fmt::format(R"({}, "_speed": 0.7)", Slide));
    other.Owner().Add<ObstacleMultiplySpeed>().SetEnabled(false);
    EXPECT_EQ(other.Speed(), 0.7f);
}

} // namespace
} // namespace fennick::sandbox
