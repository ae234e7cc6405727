/*
 * Checks the geometry helpers against cases small enough to work out by hand: triangles, lines and
 * segments, throws, angles and lengths. Some helpers depend on engine state: the throw uses the
 * project's gravity, the scaled lengths use the screen size, and SysUtils keeps a current
 * instance. A test that needs such state sets it before it calls the helper.
 */
#include "engine/device/Screen.h"
#include "foundation/math/GeometryUtils.h"
#include "foundation/math/SysUtils.h"
#include "foundation/math/Vector2Extensions.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using GeometryTest = EngineTest;

TEST_F(GeometryTest, ATriangleHoldsItsEdgesWhicheverWayItRuns) {
    const std::pair<Vector2, bool> cases[] = {{{1, 1}, true},  {{2, 2}, true},  {{4, 0}, true},
                                              {{3, 3}, false}, {{5, 0}, false}, {{-1, 1}, false}};
    for (const auto& [point, isInside] : cases) {
        EXPECT_EQ(IsPointInTriangle(point, {0, 0}, {4, 0}, {0, 4}), isInside) << PrintToString(point);
        EXPECT_EQ(IsPointInTriangle(point, {0, 0}, {0, 4}, {4, 0}), isInside) << PrintToString(point);
    }
}

TEST_F(GeometryTest, ASegmentEndsWhereALineGoesOn) {
    const Vector3 start(1, 0, 0);
    const Vector3 end(5, 0, 0);
    EXPECT_THAT(NearestPoint(start, end, {9, 3, 0}), IsNear(Vector3(9, 0, 0)));
    // The nearest point on the endless line is at x = 9, beyond the end at 5; the strict form
    // stops at 5.
    EXPECT_THAT(NearestPointStrict(start, end, {9, 3, 0}), IsNear(end));
    EXPECT_THAT(NearestPointStrict(Vector2(0, 0), Vector2(4, 4), Vector2(0, 2)), IsNear(Vector2(1, 1)));
    EXPECT_THAT(FindPointInLineAtDistance(start, end, 6), IsNear(Vector3(7, 0, 0)));
    EXPECT_THAT(FindPointInLineAtPercent(start, end, -0.5f), IsNear(Vector3(-1, 0, 0)));

    EXPECT_THAT(SqrLineDistance({1, 2, 0}, start, end), FieldsAre(4, SegmentPlace::Start));
    EXPECT_THAT(SqrLineDistance({2, 2, 0}, start, end), FieldsAre(4, SegmentPlace::Inside));
    // The point is 1 past the end and 2 to the side, so the squared distance is 1 + 4 = 5.
    EXPECT_THAT(SqrLineDistance({6, 2, 0}, start, end), FieldsAre(5, SegmentPlace::End));
}

TEST_F(GeometryTest, ASegmentOfNoLengthIsItsPoint) {
    const Vector3 point(1, 2, 3);
    // Without a length there is no direction to divide by, so these helpers must fall back on the
    // point itself.
    EXPECT_EQ(NearestPoint(point, point, {}), point);
    EXPECT_EQ(NearestPointStrict(point, point, {}), point);
    EXPECT_EQ(FindPointInLineAtDistance(point, point, 2), point);
    EXPECT_THAT(SqrLineDistance({}, point, point), FieldsAre(14, SegmentPlace::Start));
    EXPECT_EQ(Center(std::vector<Vector3>()), Vector3());
    EXPECT_EQ(Center(std::vector{point, point, Vector3(4, 5, 0)}), Vector3(2, 3, 2));
}

TEST_F(GeometryTest, LinesComeClosestUnlessTheyAreParallel) {
    // The second line is the x axis, and the first comes closest to it at x = -2. That lies
    // outside both pairs of given points, so the lines count as endless.
    EXPECT_THAT(CalculateLineLineIntersection({0, 1, 2}, {1, 1, 3}, {4, 0, 0}, {0, 0, 0}),
                Optional(FieldsAre(IsNear(Vector3(-2, 1, 0)), IsNear(Vector3(-2, 0, 0)))));

    // These components have no exact binary form, so the tripled direction may be parallel only up
    // to rounding, and the parallel check needs a tolerance.
    const Vector3 along(0.1f, 0.7f, 0.3f);
    EXPECT_FALSE(CalculateLineLineIntersection({}, along, Axis::Up, Axis::Up + along * 3.0f));
    EXPECT_FALSE(CalculateLineLineIntersection(along, along, {}, Axis::Up));
}

TEST_F(GeometryTest, AThrowLandsOnItsTargetUnderTheProjectsGravity) {
    WriteAsset("Project", R"({"gravity": [0, -20, 0]})");
    Restart();
    const Vector3 velocity = CalculateVelocity({1, 2, 3}, {7, 2, -5}, 60);
    const float flight = 2 * velocity.y / 20;
    // Start and target are level, so the flight lasts 2 * velocity.y / 20 seconds, and in that
    // time the flat part of the velocity must cover (6, 0, -8).
    EXPECT_THAT(Vector3(velocity.x, 0, velocity.z) * flight, IsNear(Vector3(6, 0, -8)));
    EXPECT_NEAR(Angle(velocity, Axis::Up), 30, 1e-3f);

    EXPECT_THAT(CalculateVelocity({}, {6, 4, 0}, 45), IsNear(Vector3(10, 10, 0)));
    EXPECT_TRUE(IsNaN(CalculateVelocity({}, {1, -5, 0}, 45)));
    EXPECT_TRUE(IsNaN(CalculateVelocity({}, {1, 5, 0}, 0)));
    EXPECT_EQ(CalculateVelocity({}, {}, 45), Vector3());
}

TEST_F(GeometryTest, AnglesTurnTheWayTheySay) {
    // The parts along the y axis are dropped, which leaves (0, 0, 1) and (-1, 0, 0), a quarter
    // turn.
    EXPECT_NEAR(AngleAroundAxis({0, 5, 1}, {-1, -2, 0}, {0, 3, 0}), -90, 1e-3f);
    EXPECT_NEAR(GetAngleFromVectorFloat({0, -2, 0}), 270, 1e-3f);
    EXPECT_THAT(GetVectorFromAngle(90), IsNear(-Axis::Right));
    EXPECT_THAT(GetVectorFromAngleInt(90), IsNear(Axis::Forward));
    EXPECT_EQ(Vector3Normal({}, Axis::Up, Axis::Right), Axis::Forward);
    EXPECT_THAT(Angle(RandomDirection(0.1f, Axis::Up), Axis::Up), AllOf(Gt(0), Le(18)));

    EXPECT_NEAR(SysUtils::Angle360({1, 0}, {0, 1}), 90, 1e-3f);
    // Seen from the centre (5, 5) the points lie at (0, 1) and (1, 0); the clockwise quarter turn
    // counts as 360 - 90 = 270.
    EXPECT_NEAR(SysUtils::Angle360({5, 6}, {6, 5}, {5, 5}), 270, 1e-3f);
    EXPECT_EQ(SysUtils::Angle360({0, 0}, {0, 1}), 0);
    for (const auto [x, y, angle] : {std::array<float, 3>{0, 1, 0}, {-1, 0, 90}, {0, -1, 180}, {1, -1, 225}}) {
        EXPECT_NEAR(SysUtils::CalculateAngleBetweenVectorsZ({}, {x, y, 0}), angle, 1e-3f);
    }
}

TEST_F(GeometryTest, BearingsGrowToTheRightWhereverTheObjectFaces) {
    Transform& from = Spawn(R"({"position": [3, 1, -2]})").GetTransform();
    for (int yaw = 0; yaw < 360; yaw += 7) {
        from.SetRotation(FromEuler({0, yaw, 0}));
        for (const float bearing : {0.0f, 90.0f, 180.0f, 270.0f, 359.0f}) {
            // Placing the target in the object's own space makes the expected bearing independent
            // of the yaw.
            const Vector3 target = from.ToWorld(FromEuler({0, bearing, 0}) * Axis::Forward * 4.0f);
            ASSERT_NEAR(SysUtils::CalculateAngleBetweenTransformAndPosition(from, target), bearing, 0.01f) << yaw;
        }
    }
}

TEST_F(GeometryTest, LengthsScaleWithTheScreen) {
    Screen::Get().Resize({540, 3840});
    EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(100), 50);
    EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenHeight(100), 200);
    EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(0), 0);
}

TEST_F(GeometryTest, DestroyingAnySysUtilsClearsTheInstance) {
    SysUtils& first = Spawn("{}").Add<SysUtils>();
    SysUtils& second = Spawn("{}").Add<SysUtils>();
    EXPECT_EQ(SysUtils::Instance(), &second);
    Destroy(first);
    Step();
    EXPECT_FALSE(SysUtils::Instance());
}

} // namespace
} // namespace fennick
