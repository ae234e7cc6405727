/*
 * Checks the computed path of MathCalculation, the balls that TrajectoryDisplay lays along it and
 * the throttle that thins out target updates. The fixture writes the config and templates first,
 * since a display builds its balls from them when it is spawned or enabled. Display tests compute
 * the same throw a second time with their own MathCalculation and compare the balls with those
 * points. The throttle test puts a recording trajectory behind TrajectoryCallOptimazed and looks
 * at which calls come through.
 */
#include "../PlaygroundTest.h"
#include "engine/data/Assets.h"
#include "engine/scene/Transform.h"
#include "sandbox/trajectory/MathCalculation.h"
#include "sandbox/trajectory/PhysicCalculation.h"
#include "sandbox/trajectory/TrajectoryCallOptimazed.h"
#include "sandbox/trajectory/TrajectoryDisplay.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

/// Counts the targets it is handed.
class CountingTrajectory final : public TrajectoryBase {
public:
    void EnableTrajectory() override { ++enables; }
    void UpdateTrajectory(Vector3 targetPos) override { targets.push_back(targetPos); }
    void DisableTrajectory() override { ++disables; }

    int enables = 0;
    int disables = 0;
    // Kept in call order and with exact values, so a test sees which targets were passed on and
    // not only how many.
    std::vector<Vector3> targets;
};

class TrajectoryTest : public PlaygroundTest {
protected:
    void InstallMore(TypeRegistry& types) override { types.Add<CountingTrajectory>(); }

    void SetUp() override {
        PlaygroundTest::SetUp();
        WriteConfig(R"("_objectsCount": 10, "_simulationFramesCount": 100, "_emitBallEachSimulationStep": 5,
            "_sizeByDistance": [[0, 1], [10, 0.5]], "_rigballCollisionTemplate": "Marker")");
        WriteAsset("Ball", R"({"name": "Ball"})");
        WriteAsset("Marker", R"({"name": "Marker"})");
        WriteAsset("Thrown", R"({"name": "Thrown", "components": [
            {"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25}]})");
    }

    // Takes bare JSON members without the outer braces and writes a whole new config, so members
    // that are left out are not carried over from an earlier call.
    void WriteConfig(std::string_view fields) {
        WriteAsset("Configs/TrajectoryConfig", fmt::format(R"({{"type": "TrajectoryConfig", {}}})", fields));
    }

    /// A wall across the x axis, its near face at `x`.
    SceneObject& Wall(float x, bool isTrigger = false) {
        // The box is one unit thick and placed by its centre, so the centre goes half a unit past
        // `x`: a wall at 2 is centred on 2.5.
        return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "components": [
            {{"type": "BoxCollider", "size": [1, 20, 20], "trigger": {}}}]}})",
                                 x + 0.5f, isTrigger));
    }

    // `more` lands right behind the closing bracket of _velocity, so text given there has to start
    // with a comma.
    TrajectoryDisplay& Display(Vector3 velocity, std::string_view more = "") {
        return Spawn(fmt::format(R"({{"position": [0, 2, 0], "components": [{{"type": "TrajectoryDisplay",
            "_bulletTemplate": "Ball", "_target": "Target", "_velocity": [{}, {}, {}] {}}}],
            "children": [{{"name": "Target"}}]}})",
                                 velocity.x, velocity.y, velocity.z, more))
            .Require<TrajectoryDisplay>();
    }

    // Skips empty handles as well as hidden balls and keeps the order of the instances, so the
    // last entry is the visible ball furthest along the path.
    static std::vector<Handle<SceneObject>> Shown(const TrajectoryDisplay& display) {
        std::vector<Handle<SceneObject>> shown;
        for (const Handle<SceneObject>& ball : display.Instances()) {
            if (ball && ball->IsActive()) {
                shown.push_back(ball);
            }
        }
        return shown;
    }
};

TEST_F(TrajectoryTest, ABallisticPathFallsAndBouncesOffTheFloorWithTheReflectedVelocity) {
    Floor();
    MathCalculation math;
    // The template may be empty here because the path is computed without a body to copy, whereas
    // PhysicCalculation throws without one.
    const auto& result = math.ShowTrajectory({}, {0, 2, 0}, {3, 0, 0}, {});
    const std::vector<Vector3>& points = result.Points;
    ASSERT_THAT(points, SizeIs(100));
    // Each point is where its step begins.
    EXPECT_THAT(points[0], IsNear(Vector3(0, 2, 0)));
    EXPECT_THAT(points[1], IsNear(Vector3(0, 2, 0)));
    // The first move happens between points 1 and 2. It covers 3 * 0.02 = 0.06 along x and drops
    // by 9.81 * 0.02 * 0.02, about 0.004: the velocity is changed first and then used for the
    // whole step.
    EXPECT_THAT(points[2], IsNear(Vector3(0.06f, 2 - 9.81f * 0.02f * 0.02f, 0)));

    ASSERT_TRUE(result.FirstCollisionPoint);
    const Vector3 bounce = *result.FirstCollisionPoint;
    EXPECT_NEAR(bounce.y, 0, 1e-3);
    // Falling 2 units takes sqrt(4 / 9.81), about 0.64 s, so the floor is met near x = 1.92. The
    // tolerance is wider than one step of 0.06.
    EXPECT_NEAR(bounce.x, 3 * std::sqrt(2 * 2 / 9.81f), 0.1);
    // An exact comparison is enough, because the collision point itself has to be one of the path
    // points.
    const auto at = std::ranges::find_if(points, [&](const Vector3& point) { return point == bounce; });
    ASSERT_NE(at, points.end());
    EXPECT_GT((at + 1)->y, at->y) << "the ball goes up again after the bounce";
    EXPECT_GT((at + 1)->x, at->x) << "and on the way it was going";
    const float peak = std::ranges::max(std::ranges::subrange(at, points.end()), {}, &Vector3::y).y;
    EXPECT_NEAR(peak, 2, 0.15) << "nothing is lost in the bounce";

    // It comes down again about as far on, which ends the path there.
    ASSERT_TRUE(result.SecondCollisionPointIndex);
    const std::size_t end = static_cast<std::size_t>(*result.SecondCollisionPointIndex);
    EXPECT_NEAR(points[end].y, 0, 1e-3);
    // Rising and falling again takes twice as long as the first fall, so the second contact is at
    // three times the distance. That is 1.92 s in, just inside the two seconds of the path.
    EXPECT_NEAR(points[end].x, 3 * bounce.x, 0.2);
    // The list keeps its full length: every point from the second contact on repeats the place
    // where the path ended.
    EXPECT_THAT(std::vector(points.begin() + static_cast<std::ptrdiff_t>(end), points.end()), Each(Eq(points[end])));
}

TEST_F(TrajectoryTest, OnlyASolidColliderBendsTheBallisticPath) {
    MathCalculation math;
    // Held as a copy, so the later runs of the same MathCalculation cannot change what they are
    // compared with.
    const std::vector<Vector3> open = math.ShowTrajectory({}, {0, 2, 0}, {5, 0, 0}, {}).Points;
    EXPECT_FALSE(math.GetResult().FirstCollisionPoint);
    for (const bool isTrigger : {true, false}) {
        SceneObject& wall = Wall(2, isTrigger);
        const auto& result = math.ShowTrajectory({}, {0, 2, 0}, {5, 0, 0}, {});
        if (isTrigger) {
            // Equal to the last bit: a trigger must not shift a single point.
            EXPECT_EQ(result.Points, open);
            EXPECT_FALSE(result.FirstCollisionPoint);
        } else {
            ASSERT_TRUE(result.FirstCollisionPoint);
            EXPECT_NEAR(result.FirstCollisionPoint->x, 2, 1e-3);
            // The wall is reached after 0.4 s. The remaining 1.6 s lead back in the direction of
            // the start, while the open path would run on to nearly x = 10.
            EXPECT_LT(result.Points.back().x, 2) << "the ball comes back off the wall";
        }
        // Each pass needs its own wall alone in the scene, as both stand in the same place.
        Discard(wall);
    }
}

TEST_F(TrajectoryTest, TheDisplayPutsABallOnEveryFifthPointAndHidesWhatAShorterPathLeaves) {
    TrajectoryDisplay& display = Display({5, 0, 0});
    // The balls exist as soon as the display is spawned, but they stay hidden until a path has
    // been laid out.
    ASSERT_THAT(display.Instances(), SizeIs(10));
    EXPECT_THAT(Shown(display), IsEmpty());
    EXPECT_FALSE(display.CollisionMarker()->IsActive());
    EXPECT_FALSE(display.Owner().FindChild("Target")->IsActive());
    display.EnableTrajectory();
    EXPECT_TRUE(display.Owner().FindChild("Target")->IsActive());

    MathCalculation math;
    const std::vector<Vector3> path = math.ShowTrajectory({}, {0, 2, 0}, {5, 0, 0}, {}).Points;
    display.UpdateTrajectory({});
    ASSERT_THAT(Shown(display), SizeIs(10));
    for (std::size_t i = 0; i < 10; ++i) {
        const Transform& ball = display.Instances()[i]->GetTransform();
        // Ball 9 stands on point 45, so the second half of a full path has no balls.
        EXPECT_THAT(ball.Position(), IsNear(path[i * 5])) << "ball " << i;
    }
    EXPECT_THAT(display.Instances()[1]->GetTransform().LocalScale(), IsNear(Vector3(0.975f)));
    EXPECT_FALSE(display.CollisionMarker()->IsActive()) << "nothing was hit";

    // Off a wall and down onto the floor: the path ends at the floor.
    Floor();
    Wall(1);
    const auto& shorter = math.ShowTrajectory({}, {0, 2, 0}, {5, 0, 0}, {});
    ASSERT_TRUE(shorter.SecondCollisionPointIndex);
    const int end = *shorter.SecondCollisionPointIndex;
    // Keeps the test meaningful: an end at 45 or later would need all ten balls and none would
    // have to be hidden again.
    ASSERT_LT(end, 45);
    display.UpdateTrajectory({});
    const auto shown = Shown(display);
    ASSERT_THAT(shown, SizeIs(end / 5 + 1));
    // Integer division rounds down to the last multiple of five. With an end at 33, seven balls
    // are shown and the last one is on point 30.
    EXPECT_THAT(shown.back()->GetTransform().Position(), IsNear(shorter.Points[static_cast<std::size_t>(end / 5 * 5)]));
    ASSERT_TRUE(display.CollisionMarker()->IsActive());
    // The marker belongs to the first contact, although the row of balls goes on to the second.
    EXPECT_THAT(display.CollisionMarker()->GetTransform().Position(), IsNear(*shorter.FirstCollisionPoint));
    EXPECT_NEAR(shorter.FirstCollisionPoint->x, 1, 1e-3) << "the first bounce is off the wall";

    display.DisableTrajectory();
    EXPECT_THAT(Shown(display), IsEmpty());
    EXPECT_FALSE(display.CollisionMarker()->IsActive());
    EXPECT_FALSE(display.Owner().FindChild("Target")->IsActive());
}

TEST_F(TrajectoryTest, ADisplayEnabledAgainMakesItsBallsAgain) {
    TrajectoryDisplay& display = Display({5, 0, 0});
    // A copy of the handles, because the display's own list is replaced when it is enabled again.
    const std::vector<Handle<SceneObject>> first = display.Instances();
    display.SetEnabled(false);
    // The balls are looked at only after a step, by which time their handles have to compare equal
    // to an empty one.
    Step();
    EXPECT_THAT(first, Each(Eq(Handle<SceneObject>()))) << "a disabled display keeps no balls";

    display.SetEnabled(true);
    ASSERT_THAT(display.Instances(), SizeIs(10));
    display.UpdateTrajectory({});
    EXPECT_THAT(Shown(display), SizeIs(10));
    // Anything left from the first round, be it a ball or the marker, would push the count above
    // twelve.
    EXPECT_THAT(display.Owner().ChildCount(), Eq(12)) << "the target, the collision marker and ten balls";
}

TEST_F(TrajectoryTest, AStepOfNoBallsOrAPathOfNoPointsIsAConfigurationError) {
    for (const auto& [fields, message] : {
             std::pair{R"("_objectsCount": 3, "_emitBallEachSimulationStep": 0)",
                       "expected an _emitBallEachSimulationStep of 1 or more"},
             std::pair{R"("_objectsCount": 3, "_emitBallEachSimulationStep": 1, "_simulationFramesCount": 0)",
                       "expected a _simulationFramesCount of 1 or more"},
         }) {
        // Every case starts over and writes its config before the display is spawned, so one
        // faulty value cannot show up in the next case.
        Restart();
        WriteConfig(fields);
        WriteAsset("Ball", R"({"name": "Ball"})");
        Spawn(R"({"components": [{"type": "TrajectoryDisplay", "_bulletTemplate": "Ball"}]})");
        // Exactly one error may be logged, so a bad config is reported once and not again for each
        // ball or point.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("TrajectoryConfig"), HasSubstr(message))));
    }
}

TEST_F(TrajectoryTest, TheThrottlePassesOnlyATargetThatMovedFarEnough) {
    SceneObject& object = Spawn(R"({"components": [{"type": "CountingTrajectory"},
        {"type": "TrajectoryCallOptimazed", "_attachedTrajectory": "#CountingTrajectory"}]})");
    auto& throttle = object.Require<TrajectoryCallOptimazed>();
    const auto& counted = object.Require<CountingTrajectory>();

    throttle.EnableTrajectory();
    throttle.UpdateTrajectory({1, 0, 0});
    // Only 0.05 from the last target passed on, so it is held back. The next one is 0.2 away from
    // it and goes through, and 1.25 is again too close to 1.2.
    throttle.UpdateTrajectory({1.05f, 0, 0});
    throttle.UpdateTrajectory({1.2f, 0, 0});
    throttle.UpdateTrajectory({1.25f, 0, 0});
    EXPECT_THAT(counted.targets, ElementsAre(Vector3(1, 0, 0), Vector3(1.2f, 0, 0)));

    // Enabling starts again from the origin.
    throttle.EnableTrajectory();
    // Too near the origin to pass, though far from 1.2. The following 1.25 does pass, which it
    // would not if 1.2 were still remembered, and makes the third target.
    throttle.UpdateTrajectory({0.05f, 0, 0});
    throttle.UpdateTrajectory({1.25f, 0, 0});
    throttle.DisableTrajectory();
    EXPECT_THAT(counted.targets, SizeIs(3));
    // Enabling and disabling are not throttled: each call is handed on.
    EXPECT_EQ(counted.enables, 2);
    EXPECT_EQ(counted.disables, 1);
}

} // namespace
} // namespace fennick::sandbox
