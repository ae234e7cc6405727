/*
 * Times scoped stretches of work by kind and checks which of them the totals include. A Profiled
 * counts from its construction to its destruction, so the tests steer it with blocks and an
 * optional. The profiler's state is static and shared between tests, which is why the fixture
 * resets it after each one.
 */
#include "engine/core/Profiler.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace fennick {
namespace {

class ProfilerTest : public testing::Test {
protected:
    ~ProfilerTest() override { ResetStatics(); }
};

TEST_F(ProfilerTest, CountsOnlyWhileOnAndAStretchInsideItsOwnKindOnce) {
    {
        const Profiled before(Spent::Physics);
    }
    Profiler::Start();
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).stretches, 0);
    {
        const Profiled outer(Spent::Physics);
        const Profiled inner(Spent::Physics);
        const Profiled other(Spent::Navigation);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The inner stretch lies within one of its own kind and adds nothing, while navigation is
    // another kind and counts.
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).stretches, 1);
    EXPECT_EQ(Profiler::TotalOf(Spent::Navigation).stretches, 1);
    // Locals are destroyed in reverse order, so the outer physics stretch starts before the
    // navigation one and ends after it.
    EXPECT_GE(Profiler::TotalOf(Spent::Physics).Milliseconds(), Profiler::TotalOf(Spent::Navigation).Milliseconds());
    EXPECT_GE(Profiler::TotalOf(Spent::Navigation).Milliseconds(), 1.0);

    // One begun while on and ended after is still counted; one begun while off is not.
    std::optional<Profiled> spanning;
    spanning.emplace(Spent::Drawing);
    Profiler::Stop();
    {
        const Profiled after(Spent::Physics);
    }
    spanning.reset();
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).stretches, 1);
    EXPECT_EQ(Profiler::TotalOf(Spent::Drawing).stretches, 1);

    Profiler::Start();
    // Starting again clears the earlier totals.
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).stretches, 0);
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).nanoseconds, 0);
}

TEST_F(ProfilerTest, ARestartedEngineFindsItOff) {
    Profiler::Start();
    ResetStatics();
    EXPECT_FALSE(Profiler::IsOn());
    {
        const Profiled stretch(Spent::Physics);
    }
    EXPECT_EQ(Profiler::TotalOf(Spent::Physics).stretches, 0);
}

} // namespace
} // namespace fennick
