/*
 * Checks that local times turn into UTC text and that a stopwatch reads whole seconds, both driven
 * by the test engine's own clock, which is set and advanced by hand.
 */
#include "foundation/dates/DateTimeExtensions.h"
#include "foundation/dates/StopwatchExtension.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using namespace std::chrono;

using DatesTest = EngineTest;

TEST_F(DatesTest, LocalTimeIsConvertedUnlessItIsMarkedAsUtc) {
    _clock->SetUtcOffset(3h);
    const Clock::LocalTime local = local_days(2021y / 3 / 4) + 1h + 6min + 7s + 89'900us;
    EXPECT_EQ(ToUtcFormatString(local), "2021-03-03T22:06:07.089Z");
    // The UTC mark keeps 01:06:07 as it stands, while the unmarked time above loses three hours
    // and falls on the previous day.
    EXPECT_EQ(ToUtcFormatString(AsUtcKind(local)), "2021-03-04T01:06:07.089Z");
    EXPECT_EQ(ToUtcFormatString(ToSqlDateTimeMinUtc(local)), "1753-01-01T00:00:00.000Z");

    EXPECT_TRUE(IsTheSameAs(_clock->LocalNow(), _clock->UtcNow()));
    EXPECT_TRUE(IsEarlierThan(local, AsUtcKind(local)));
    EXPECT_FALSE(IsLaterThan(local, local));
}

TEST_F(DatesTest, AStopwatchDropsTheFraction) {
    _clock->Advance(10);
    const Stopwatch stopwatch;
    _clock->Advance(2.9);
    EXPECT_EQ(ElapsedSeconds(stopwatch), 2);
}

} // namespace
} // namespace fennick
