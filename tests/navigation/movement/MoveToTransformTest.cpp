/*
 * Runs MoveToTransform in a test engine and checks where the object is, when its arrival callback
 * runs and what IsFinished says. A test spawns the mover from JSON, starts it towards a point or
 * another transform with a speed and a callback, and lets time pass with RunFor or Step. The time
 * of a move is its length at the start divided by its speed, and the waits are chosen around that
 * time.
 */
#include "navigation/movement/MoveToTransform.h"
#include "navigation/NavigationTypes.h"

#include "support/EngineTest.h"

namespace fennick::navigation {
namespace {

using namespace testing;

class MoveToTransformTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    // The movement text is pasted in as a JSON value, so it has to be a complete object. The
    // doubled braces are fmt's escape for single ones.
    MoveToTransform& Mover(std::string_view movement = R"({"type": "ParabolaMovement", "_arcHeight": 1})") {
        return Spawn(fmt::format(R"({{"components": [{{"type": "MoveToTransform", "_movementType": {}}}]}})", movement))
            .Require<MoveToTransform>();
    }

    Transform& Marker(const Vector3& at) {
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}]}})", at.x, at.y, at.z)).GetTransform();
    }
};

TEST_F(MoveToTransformTest, AParabolaPeaksHalfWayAndLandsWhenItsTimeIsUp) {
    MoveToTransform& mover = Mover();
    int arrivals = 0;
    // 10 units at a speed of 5 take 2 s, so the peak comes after one second; an _arcHeight of 1
    // over a length of 10 puts it 10 up. The checks at 1.95 s and 2.05 s then close in on the
    // arrival.
    mover.StartMoveToPoint({10, 0, 0}, 5, [&] { ++arrivals; });
    const Transform& transform = mover.GetTransform();
    RunFor(1);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(5, 10, 0), 0.01f));
    EXPECT_THAT(transform.Forward(), IsNear(glm::normalize(Vector3(10, 0, 0) - transform.Position()), 0.01f))
        << "it faces the target";
    RunFor(0.95);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(mover.IsFinished());
    RunFor(0.1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_THAT(transform.Position(), IsNear(Vector3(10, 0, 0)));
    RunFor(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MoveToTransformTest, ABezierBendsTowardsTheOffsetTarget) {
    MoveToTransform& mover = Mover(R"({"type": "QuadraticBezierMovement", "_bending": [0, 4, 0], "Speed": 9})");
    // 8 units at a speed of 4 take 2 s. The bent point is the target plus _bending, (8, 4, 0), so
    // half way x is 0.5 * 8 + 0.25 * 8 = 6 and y is 0.5 * 4 = 2.
    mover.StartMoveToPoint({8, 0, 0}, 4);
    EXPECT_EQ(mover.MovementType()->Speed(), 4) << "each start sets it";
    RunFor(1);
    // Half way: a quarter of the start, half the bent point and a quarter of the target.
    EXPECT_THAT(mover.GetTransform().Position(), IsNear(Vector3(6, 2, 0), 0.01f));
}

TEST_F(MoveToTransformTest, AFleeingTargetIsCaughtWhereItIsWhenTimeIsUp) {
    MoveToTransform& mover = Mover();
    Transform& target = Marker({4, 0, 0});
    bool isCaught = false;
    mover.StartMoveToTransform(target, 2, [&] { isCaught = true; });
    // The start fixes the time at 4 / 2 = 2 s, however far the target gets meanwhile. The cap on
    // the frames keeps a mover that never arrives from hanging the test.
    for (int frame = 0; frame < 130 && !isCaught; ++frame) {
        target.SetPosition(target.Position() + Vector3(0, 0, 0.1f));
        Step();
    }
    EXPECT_TRUE(isCaught);
    EXPECT_THAT(mover.GetTransform().Position(), IsNear(target.Position(), 0.2f));
    EXPECT_GT(target.Position().z, 10) << "much faster than the mover";
}

TEST_F(MoveToTransformTest, ANewStartReplacesTheMoveAndItsCallback) {
    MoveToTransform& mover = Mover();
    std::vector<std::string> arrivals;
    mover.StartMoveToTransform(Marker({4, 0, 0}), 4, [&] { arrivals.emplace_back("first"); });
    RunFor(0.5);
    // The first move would have arrived after 1 s, well within the wait below, so its callback
    // would show up if it were still held.
    mover.StartMoveToTransform(Marker({0, 0, 4}), 4, [&] { arrivals.emplace_back("second"); });
    RunFor(3);
    EXPECT_THAT(arrivals, ElementsAre("second"));
    EXPECT_THAT(mover.GetTransform().Position(), IsNear(Vector3(0, 0, 4), 0.2f));
}

TEST_F(MoveToTransformTest, AMoveStartedOnArrivalKeepsItsOwnCallback) {
    MoveToTransform& mover = Mover();
    std::vector<std::string> arrivals;
    mover.StartMoveToPoint({2, 0, 0}, 4, [&] {
        arrivals.emplace_back("there");
        // This start happens inside the callback of the move that is just ending. The mover must
        // not clear its callback after calling it, or "back" would be lost.
        mover.StartMoveToPoint({}, 4, [&] { arrivals.emplace_back("back"); });
    });
    RunFor(2);
    EXPECT_THAT(arrivals, ElementsAre("there", "back"));
}

TEST_F(MoveToTransformTest, ALostTargetLeavesTheMoverWhereItIsWithoutACallback) {
    MoveToTransform& mover = Mover();
    SceneObject& target = Marker({6, 0, 0}).Owner();
    bool isCalled = false;
    mover.StartMoveToTransform(target.GetTransform(), 3, [&] { isCalled = true; });
    RunFor(0.5);
    Destroy(target);
    Step();
    const Vector3 stop = mover.GetTransform().Position();
    RunFor(3);
    EXPECT_EQ(mover.GetTransform().Position(), stop);
    EXPECT_FALSE(isCalled);
    // A lost target does not count as an arrival, so code that polls IsFinished sees the move as
    // still open.
    EXPECT_FALSE(mover.IsFinished());
}

TEST_F(MoveToTransformTest, AMoveOfNoLengthEndsAtTheFirstStepEvenInAFrameOfNoTime) {
    MoveToTransform& mover = Mover();
    mover.GetTransform().SetPosition({1, 2, 3});
    int arrivals = 0;
    mover.StartMoveToPoint({1, 2, 3}, 5, [&] { ++arrivals; });
    // Both the length of the move and the time of the frame are zero here. A progress worked out
    // as elapsed time over duration would be 0 / 0, yet it has to come out as exactly 1.
    Step(1, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mover.GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(mover.MovementType()->Progress(), 1);
}

TEST_F(MoveToTransformTest, WithoutAMovementTypeNeitherStartDoesAnything) {
    auto& mover = Spawn(R"({"components": [{"type": "MoveToTransform"}]})").Require<MoveToTransform>();
    mover.StartMoveToPoint({1, 0, 0}, 1, [] { FAIL(); });
    mover.StartMoveToTransform(Marker({1, 0, 0}), 1, [] { FAIL(); });
    RunFor(2);
    EXPECT_THAT(TakeMessages(), ElementsAre("_movementType missed!", "_movementType missed!"));
    EXPECT_TRUE(mover.IsFinished());
    EXPECT_EQ(mover.GetTransform().Position(), Vector3());
}

} // namespace
} // namespace fennick::navigation
