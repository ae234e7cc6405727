/*
 * Checks number helpers with plain tests that use no engine fixture: wrapping, powers, rounding,
 * curves and random draws. The cases lean towards edges, such as ranges of no length, integers at
 * their limits and values halfway between two steps. The curves and the statistics are compared
 * with a tolerance. Random draws come from a generator seeded with a constant.
 */
#include "foundation/guards/Exceptions.h"
#include "foundation/math/BezierUtils.h"
#include "foundation/math/FloatExtensions.h"
#include "foundation/math/NumberExtensions.h"
#include "foundation/math/RandomExtension.h"
#include "foundation/math/RoundingExtensions.h"
#include "support/Matchers.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();

TEST(NumbersTest, CapRangeWrapsAnyValue) {
    // Both ends of the range can come out: 720 becomes 360, while -360 becomes 0.
    for (const auto [value, wrapped] : {std::array<float, 2>{370, 10}, {-10, 350}, {360, 360}, {720, 360}, {-360, 0}}) {
        EXPECT_EQ(CapRange(value, 360.0f), wrapped) << value;
    }
    // Adding 360 to a float of this size changes nothing, so a loop of such steps would never end.
    EXPECT_TRUE(IsBetween(CapRange(-1e30f, 360.0f), 0, 360));
    EXPECT_THROW(CapRange(-1.0f, 0.0f), ArgumentError);

    // Each row holds the value, the maximum, the minimum and the result. Both bounds belong to the
    // cycle, so 7 in 1 to 3 gives 1. The last two rows span 2^31 and 2^32 numbers, more than an
    // int can count.
    for (const auto [value, max, min, wrapped] :
         {std::array{7, 3, 1, 1}, {0, 3, 1, 3}, {9, 2, 2, 2}, {Least, Most, 0, 0}, {-5, Most, Least, -5}}) {
        EXPECT_EQ(CapRange(value, max, min), wrapped) << value;
    }
    EXPECT_THAT([] { CapRange(0, 1, 2); }, ThrowsWith<ArgumentError>("max must be greater than or equal to min"));
}

TEST(NumbersTest, PowersSignsAndBounds) {
    EXPECT_EQ(ToThePowerOf(2, 0), 1);
    EXPECT_EQ(ToThePowerOf(-2, 11), -2048);
    EXPECT_EQ(ToThePowerOf(2, 31), Least);
    EXPECT_EQ(ToThePowerOf(4.0f, -0.5f), 0.5f);
    EXPECT_THAT([] { ToThePowerOf(2.0, -1); }, ThrowsWith<ArgumentOutOfRangeError>("must be at least 0"));

    // Zero counts as positive in the float form but has sign 0 in the double form, so changing an
    // argument's type can change the result.
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(0.0), 0);
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_EQ(Clamp(5, 9, 1), 1);
    EXPECT_FALSE(IsContain(1, 1, 2));
    EXPECT_TRUE(IsPrettyCloseTo(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(Approximately(1, 1.5f, 0.5f));
    EXPECT_TRUE(Approximately(1, 1.0000001f));
}

TEST(NumbersTest, HalvesRoundToEven) {
    EXPECT_EQ(RoundTo(Vector3(2.5f, 3.5f, -2.5f), 1), Vector3(2, 4, -2));
    EXPECT_EQ(RoundTo(7.5f, 5), 10);
    EXPECT_EQ(RoundTo(7.5f, 0), 7.5f);
    EXPECT_EQ(RoundUpTo(2.1f, 1), 3);
    EXPECT_EQ(RoundUpTo(-7, 5), -5);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(RoundToInt(1e20f), Most);
}

TEST(NumbersTest, RotationsRoundBySignedAngles) {
    // The second row shows why the sign matters: -30 / 25 rounds to -1 and gives -25, whereas 330
    // would round to 325, which is -35.
    const std::tuple<Vector3, float, Vector3> cases[] = {{{10, 100, -50}, 45, {0, 90, -45}},
                                                         {{0, -30, 0}, 25, {0, -25, 0}},
                                                         {{88, 50, 10}, 1, {90, 42, 0}},
                                                         {{-90, 44, 0}, 15, {-90, 45, 0}}};
    for (const auto& [angles, step, rounded] : cases) {
        EXPECT_LT(Angle(RoundTo(FromEuler(angles), step), FromEuler(rounded)), 0.01f) << PrintToString(angles);
    }
}

TEST(NumbersTest, CurvesPassThroughKnownPoints) {
    // SuperLerp(0, 100, 8, 4, 5) is (5 - 8) / (4 - 8) = 0.75 of the way, so 75. Clerp takes the
    // short way round, so halfway from 350 to 10 is 360, which is not wrapped to 0.
    const std::pair<float, float> cases[] = {
        {SmoothStep(10, 20, 0.25f), 11.5625f},
        {SmoothStep(10, 20, 2), 20},
        {SmoothStepUnclamped(10, 20, 2), -30},
        {Hermite(10, 20, 2), 10},
        {Sinerp(10, 20, 1.0f / 3), 15},
        {Coserp(10, 20, 2.0f / 3), 15},
        {Berp(0, 1, 0.5f), 1.05102f},
        {Berp(0, 1, 3), 1},
        {Bounce(0.5f), 0.49999f},
        {Clerp(350, 10, 0.5f), 360},
        {Clerp(10, 350, 0.5f), 0},
        {Clerp(0, 180, 0.5f), 90},
        {SuperLerp(0, 100, 8, 4, 5), 75},
        {SuperLerp(0, 100, 8, 4, 0), 100},
        {SuperLerpUnclamped(0, 100, 8, 4, 0), 200},
        {Normalize(30, 10, 20), 2},
        {GaussFalloff(1, 2), 0.33307f},
        {GetPointQuadratic(0.25f, 16, 32, 0), 21},
        {GetPointCubic(0.25f, 64, 0, 128, -64), 44},
        {GetPointCubic(2, 64, 0, 128, -64), -64},
        // Ranges of no length.
        {Normalize(3, 5, 5), 0},
        {SuperLerpUnclamped(7, 9, 5, 5, 5), 7},
        {GaussFalloff(0, 0), 0.94284f},
        {GaussFalloff(1, 0), 0},
    };
    for (int row = 0; const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-3f) << "row " << row;
        ++row;
    }
}

TEST(NumbersTest, GaussianDrawsHaveTheirMeanAndDeviation) {
    Random random(1);
    constexpr int Count = 20'000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < Count; ++i) {
        const double draw = NextGaussian(random, 10, 2);
        sum += draw;
        squares += (draw - 10) * (draw - 10);
    }
    // The standard error of this mean is 2 / sqrt(20'000), about 0.014, so 0.05 leaves more than
    // three of them as margin.
    EXPECT_NEAR(sum / Count, 10, 0.05);
    EXPECT_NEAR(std::sqrt(squares / Count), 2, 0.05);
}

TEST(NumbersTest, OtherDrawsStayWithinWhatWasAskedFor) {
    Random random(1);
    constexpr double Huge = std::numeric_limits<double>::max();
    // The width of this range overflows a double to infinity, so it cannot simply be multiplied by
    // a random fraction.
    EXPECT_TRUE(std::isfinite(NextDouble(random, -Huge, Huge)));
    EXPECT_TRUE(IsBetween(NextDecimal(random, 5, 6), 5, 6));
    EXPECT_THAT([&] { NextDouble(random, 2, 1); }, ThrowsWith<ArgumentOutOfRangeError>("cannot be greater than"));

    // In UTF-8 the second letter takes two bytes; drawing single bytes would split it and fail the
    // pattern.
    EXPECT_THAT(NextString(random, 20, "aж"), AllOf(MatchesRegex("(a|ж){20}"), HasSubstr("a"), HasSubstr("ж")));
    EXPECT_THROW(NextString(random, -1, "a"), ArgumentOutOfRangeError);
    EXPECT_THAT([&] { NextString(random, 1, " "); }, ThrowsWith<ArgumentError>("charset"));
}

} // namespace
} // namespace fennick
