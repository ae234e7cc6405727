/*
 * Pins down the conventions of the math helpers: the order and range of Euler angles, the answers
 * for directions and bounds that leave the result open, and the limits of random draws. The
 * rotation tests mostly compare turned vectors, since different angles can mean the same rotation.
 */
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
#include "support/Matchers.h"

#include <set>

namespace fennick {
namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // Right turns to Up about Z, then to Forward about X, then back to Right about Y. The reverse
    // order would end at the opposite of Right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    // Angles come back between 0 and 360, so -30 returns as 330.
    EXPECT_THAT(ToEuler(FromEuler({-30, 200, 45})), IsNear(Vector3(330, 200, 45), 1e-3f));
    // With X at 90 or -90 the other two angles turn about the same line, so the triple is not
    // unique and only the rotations can be compared.
    for (const Vector3& angles : {Vector3(90, 30, 10), Vector3(-90, 30, 10), Vector3(120, -50, 170)}) {
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.05f);
    }
}

TEST(MathTest, DegenerateDirectionsGiveUsableRotations) {
    for (const Vector3& direction : {Axis::Up, -Axis::Up, -Axis::Forward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(direction));
        // Opposite directions leave the axis of the half turn open; any axis will do if the result
        // points the right way.
        EXPECT_THAT(FromToRotation(-direction, direction) * -direction, IsNear(direction));
    }
    EXPECT_EQ(LookRotation({}), Quaternion());
    EXPECT_EQ(Normalized(Vector3()), Vector3());
    // Length and direction are blended apart: 2 and 4 give 3, halfway between the two axes.
    EXPECT_THAT(Slerp(Axis::Right * 2.0f, Axis::Up * 4.0f, 0.5f), IsNear(Normalized(Vector3(1, 1, 0)) * 3.0f));
    // The short way from 10 to 300 is 70 degrees backwards, so 30 of them end at -20, which is
    // 340.
    EXPECT_NEAR(ToEuler(RotateTowards(FromEuler({0, 10, 0}), FromEuler({0, 300, 0}), 30)).y, 340, 1e-3f);
}

TEST(MathTest, InverseLerpOfEqualBoundsIsAStep) {
    // Equal bounds leave no span to divide by: values below give 1, the bound itself and those
    // above give 0.
    EXPECT_EQ(InverseLerp(2, 2, 1), 1);
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    EXPECT_EQ(InverseLerp(2, 2, 3), 0);
}

TEST(MathTest, BoundsFollowARotation) {
    const Bounds turned =
        Bounds::Around({0, 0, 1}, {2, 4, 6}).Transformed(Compose({5, 0, 0}, FromEuler({0, 90, 0}), Vector3(1)));
    // The quarter turn takes the centre from z 1 to x 1, the move adds 5, and the sizes along x
    // and z change places.
    EXPECT_THAT(turned.Center(), IsNear(Vector3(6, 0, 0)));
    EXPECT_THAT(turned.Size(), IsNear(Vector3(6, 4, 2)));
    EXPECT_FALSE(Bounds().Contains({}));
}

TEST(MathTest, RandomDrawsRepeatAndStayInRange) {
    // The published first output of SplitMix64 for seed 0.
    EXPECT_EQ(Random(0).NextBits(), 0xe220a8397b1dcdafU);

    Random random(7);
    std::set<int> seen;
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(-2, 2));
        const Vector3 point = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(point), 1, 1e-5f);
        sum += point;
    }
    // The upper bound is left out, so 2 never shows up; equal bounds, as in Range(3, 3) below,
    // give that value.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_THAT(sum / 2000.0f, IsNear(Vector3(), 0.06f));
    EXPECT_EQ(random.Range(3, 3), 3);
    // This span is too wide for a signed 32-bit number, and the draw must still stay below the
    // upper bound.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

} // namespace
} // namespace fennick
