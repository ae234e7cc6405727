/*
 * Checks the small movers that need no path: MoveToPoint, MoveForward, UpDownMovement, Rotatable
 * and AnimationCurvesMovement. Several tests place the object under a shifted parent through
 * Moved, which exposes a mover that mixes up local and world space. After that they let time pass
 * and compare the pose with speed times time, allowing for about a frame of movement. The curve
 * test calls its component directly and passes the time itself.
 */
#include "navigation/NavigationTypes.h"
#include "navigation/movement/AnimationCurvesMovement.h"
#include "navigation/movement/MoveToPoint.h"
#include "navigation/movement/Rotatable.h"
#include "navigation/movement/UpDownMovement.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace fennick::navigation {
namespace {

using namespace testing;

class SimpleMoversTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    /// An object under a parent that stands away from the origin, so that local and world spaces differ.
    Transform& Moved(std::string_view component) {
        // With the parent at (100, 10, 0), a local position of zero is (100, 10, 0) in the world.
        // The component text becomes the only entry of the array, so it has to be a complete
        // object.
        SceneObject& parent = Spawn(fmt::format(R"({{"position": [100, 10, 0], "children": [
            {{"name": "Moved", "position": [0, 0, 0], "components": [{}]}}]}})",
                                                component));
        return parent.FindChild("Moved")->GetTransform();
    }
};

TEST_F(SimpleMoversTest, AMoveToPointStartsOnItsOwnOnlyForAPointOtherThanTheOrigin) {
    Transform& still = Moved(R"({"type": "MoveToPoint"})");
    Transform& going = Moved(R"({"type": "MoveToPoint", "movePoint": [0, 0, 5]})");
    RunFor(2);
    EXPECT_TRUE(still.Owner().Require<MoveToPoint>().IsFinished());
    EXPECT_EQ(still.LocalPosition(), Vector3());
    // The local point (0, 0, 5) is (100, 10, 5) in the world. Measured against the world position,
    // the distance would stay above 100 and the move would not finish.
    EXPECT_TRUE(going.Owner().Require<MoveToPoint>().IsFinished()) << "judged in local space, it arrives";
    EXPECT_NEAR(going.LocalPosition().z, 5 - 0.86f, 0.09f) << "it stops once near enough";
}

TEST_F(SimpleMoversTest, AMoveToPointGoesInTheSpaceItIsGivenAndBack) {
    Transform& transform = Moved(R"({"type": "MoveToPoint"})");
    auto& mover = transform.Owner().Require<MoveToPoint>();
    Step();
    // The last argument false makes the point a world position. At a speed of 8, a quarter of a
    // second covers 2 of the 4 units.
    mover.StartMoveToPoint({100, 10, 4}, 8, false);
    RunFor(0.25);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(100, 10, 2), 0.01f)) << "at most its speed";
    RunFor(0.5);
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_NEAR(transform.Position().z, 4, 0.86f);
    // Going back leads to where the move began, which is zero in local space, again to within the
    // stopping distance of 0.86.
    mover.ReturnBack(8);
    RunFor(1);
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_NEAR(transform.LocalPosition().z, 0, 0.86f);
    EXPECT_EQ(transform.Position().x, 100);
}

TEST_F(SimpleMoversTest, AForwardMoverGoesWhereItFaces) {
    const Transform& transform =
        Spawn(R"({"rotation": [0, 90, 0], "components": [{"type": "MoveForward", "_speed": 2}]})").GetTransform();
    // A yaw of 90 degrees turns forward from +z to +x, and 2 units a second for 1.5 s make 3.
    RunFor(1.5);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(3, 0, 0), 0.01f));
}

TEST_F(SimpleMoversTest, BobbingGoesAboutTheLocalHeightAndStopsWhenDisabled) {
    Transform& transform = Moved(R"({"type": "UpDownMovement", "_randomDelay": false, "_offset": 1, "_speed": 2})");
    // The height changes evenly at 2 units a second: 0.5 after 0.25 s, 1 after 0.5 s, 0 after 1 s
    // and -1 after 1.5 s. A sine with the same period would already be at 0.71 at the first check.
    RunFor(0.25);
    EXPECT_NEAR(transform.LocalPosition().y, 0.5f, 0.04f) << "it starts from where it is, not from the world's 0";
    RunFor(0.25);
    EXPECT_NEAR(transform.LocalPosition().y, 1, 0.04f);
    RunFor(0.5);
    EXPECT_NEAR(transform.LocalPosition().y, 0, 0.04f) << "back through the middle";
    RunFor(0.5);
    EXPECT_NEAR(transform.LocalPosition().y, -1, 0.04f);
    transform.Owner().Require<UpDownMovement>().SetEnabled(false);
    const float stop = transform.LocalPosition().y;
    RunFor(0.5);
    EXPECT_EQ(transform.LocalPosition().y, stop);
}

TEST_F(SimpleMoversTest, BobbingWaitsItsRandomDelayAndCanStartDownwards) {
    const Transform& transform =
        Moved(R"({"type": "UpDownMovement", "_maxDelay": 1, "_startDirection": "Down", "_speed": 4})");
    int frames = 0;
    // Counts the frames until the first movement. The cap of 120 ends the loop if the object stays
    // put, and the check for a height below 0 then fails.
    while (transform.LocalPosition().y == 0 && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_LT(transform.LocalPosition().y, 0) << "its first move is down";
    // A delay of at most 1 s is 60 frames; the other two leave room for starting and for the first
    // move.
    EXPECT_LE(frames, 62) << "within the longest delay";
}

TEST_F(SimpleMoversTest, ASpinnerTurnsEndlesslyUntilDisabled) {
    SceneObject& spinner = Spawn(R"({"components": [{"type": "Rotatable"}]})");
    const Transform& transform = spinner.GetTransform();
    // One turn takes 5 s, so 1.25 s make 90 degrees. The next wait brings the total to 7.5 s, or
    // 540 degrees, which is past the point where a single turn would have ended.
    RunFor(1.25);
    EXPECT_THAT(transform.Forward(), IsNear(Axis::Right, 0.02f)) << "a quarter of five seconds";
    RunFor(6.25);
    EXPECT_THAT(transform.Forward(), IsNear(-Axis::Forward, 0.02f)) << "and on past a whole turn";
    spinner.Require<Rotatable>().SetEnabled(false);
    const Quaternion stop = transform.Rotation();
    RunFor(1);
    EXPECT_EQ(transform.Rotation(), stop);
}

TEST_F(SimpleMoversTest, ASpinnerWithoutSpeedStandsStillAndLeavesNoTweenBehind) {
    const Transform& transform = Spawn(R"({"components": [{"type": "Rotatable", "_speed": 0}]})").GetTransform();
    RunFor(1);
    EXPECT_EQ(transform.Rotation(), Quaternion());
    // A tween that turned by nothing would pass the check above as well, so the count is what
    // shows that none is running.
    EXPECT_EQ(Tweens::Get().RunningCount(), 0u);
}

TEST_F(SimpleMoversTest, CurvesSwayWithThePhaseOfTheirCycles) {
    Transform& transform = Moved(R"({"type": "AnimationCurvesMovement", "mCycleDurationY": 4,
        "mCurveY": [[-1, -2], [1, 2]], "mCurveX": [[0, 3], [1, 3]]})");
    auto& sway = transform.Owner().Require<AnimationCurvesMovement>();
    const Vector3 base = {1, 1, 1};
    // A quarter of a four-second cycle at each call, on a curve that doubles the phase; x has no cycle and keeps its
    // value at a phase of 0.
    for (const float y : {2.0f, 0.0f, -2.0f, 0.0f, 2.0f}) {
        // The same base goes in each time, so the offset is added to it afresh and does not pile
        // up. The sine of the phase runs 1, 0, -1, 0, 1, and the curve makes that 2, 0, -2, 0, 2.
        sway.MoveTo(base, 1);
        EXPECT_THAT(transform.LocalPosition(), IsNear(Vector3(4, 1 + y, 1), 0.001f)) << y;
    }
    EXPECT_NEAR(sway.Evaluate(20), 1, 0.001f) << "5 s of a 20 s sine";
    // A cycle of 0 gives 0 instead of a division by zero, which is why x above stays at its
    // curve's value for 0, namely 3.
    EXPECT_EQ(sway.Evaluate(0), 0);
    EXPECT_THAT(TakeMessages(), ElementsAre("activated", "activated", "activated", "activated", "activated"));
}

} // namespace
} // namespace fennick::navigation
