/*
 * Tests when coroutine waits end, how errors travel through nested routines, and what ends a
 * routine early. After notes the frame in which a wait ended, and Count counts resumptions through
 * a shared pointer whose use count also shows whether the routine's locals are still held.
 * Routines run on a Host component and advance only as Step runs frames. A start is therefore
 * followed by a Step before its effects are checked.
 */
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/routines/RoutineScheduler.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class Host final : public Component {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _host = World::Get().Create("Host").Add<Host>();
    }

    /// Notes the frame after the wait.
    template <class AnyWait>
    Routine After(AnyWait wait) {
        // The wait is a by-value parameter, so it lives in the coroutine's own frame. A reference
        // would dangle once the statement that started the routine had ended.
        co_await wait;
        _frames.push_back(Time::Get().Frame());
    }

    Routine Count(std::shared_ptr<int> count) {
        // The increment follows the wait, so the count stays 0 until the first frame after the
        // start.
        for (;; ++*count) {
            co_await NextFrame();
        }
    }

    Handle<Host> _host;
    std::vector<std::uint64_t> _frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Time::Get().SetScale(0.5f);
    _host->StartRoutine(After(Seconds(0)));
    _host->StartRoutine(After(Seconds(0.1f)));
    _host->StartRoutine(After(UnscaledSeconds(0.1f)));
    _host->StartRoutine(After(Until([] { return Time::Get().Frame() >= 4; })));
    _host->StartRoutine(After(NextPhysicsStep()));
    _host->StartRoutine(After(LoadAsync<Template>("Missing")));
    // Starting runs a routine only as far as its wait. Even a wait of zero seconds does not end on
    // the spot.
    EXPECT_THAT(_frames, IsEmpty());
    Step(20);
    // At half speed the scaled 0.1 seconds take until frame 12, twice as long as the unscaled
    // ones, which end in frame 6. The zero wait ends in frame 1 and the condition in frame 4.
    EXPECT_THAT(_frames, ElementsAre(1, 1, 3, 4, 6, 12));
}

TEST_F(RoutineTest, OnlyAnEndOfFrameWaitEndsInTheFrameItBegan) {
    // A coroutine lambda reads its captures through the closure object, so the closure is a named
    // local that outlives the steps below.
    const auto script = [&]() -> Routine {
        co_await NextPhysicsStep();
        _host->StartRoutine(After(NextPhysicsStep()));
        _host->StartRoutine(After(Seconds(0)));
        co_await After(EndOfFrame());
        co_await After(EndOfFrame());
    };
    _host->StartRoutine(script());
    Step(3, 0.06);
    // The 1 is the first end-of-frame wait, begun and ended in frame 1. The physics and
    // zero-second waits begun in that frame end in frame 2, as does the second end-of-frame wait,
    // which began when frame 1 was already ending.
    EXPECT_THAT(_frames, ElementsAre(1, 2, 2, 2));
}

TEST_F(RoutineTest, AnExceptionReachesTheAwaitingRoutineAndThenTheLog) {
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("Ouch");
    };
    int caught = 0;
    const auto script = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            ++caught;
        }
        // Nothing catches this second throw, so it ends the script before the next line and goes
        // to the log with the names of component and object.
        co_await failing();
        ++caught;
    };
    const RoutineHandle handle = _host->StartRoutine(script());
    Step(3);
    EXPECT_EQ(caught, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("Ouch (in a routine of Host on Host)"));
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnerAndFreesItsLocals) {
    struct Case {
        RoutineLife life;
        std::function<void(Host&, RoutineHandle)> act;
        bool survives;
    };
    const auto disable = [](Host& host, RoutineHandle) { host.SetEnabled(false); };
    const Case cases[] = {
        {RoutineLife::WhileActive, disable, true},
        {RoutineLife::WhileEnabled, disable, false},
        {RoutineLife::WhileActive, [](Host&, RoutineHandle handle) { handle.Stop(); }, false},
        {RoutineLife::WhileActive, [](Host& host, RoutineHandle) { host.StopRoutines(); }, false},
        {RoutineLife::WhileActive, [](Host& host, RoutineHandle) { Destroy(host); }, false},
        {RoutineLife::WhileActive,
         [](Host& host, RoutineHandle) {
             // No Step comes between the two calls, so the routine must end at the moment of
             // deactivation. Activating again does not bring it back.
             host.Owner().SetActive(false);
             host.Owner().SetActive(true);
         },
         false},
        {RoutineLife::WhileAlive, [](Host& host, RoutineHandle) { host.Owner().SetActive(false); }, true},
        {RoutineLife::WhileAlive, disable, true},
        {RoutineLife::WhileAlive, [](Host& host, RoutineHandle) { host.StopRoutines(); }, false},
        {RoutineLife::WhileAlive, [](Host& host, RoutineHandle) { Destroy(host.Owner()); }, false},
    };
    for (const auto& [life, act, survives] : cases) {
        const auto count = std::make_shared<int>();
        auto& host = World::Get().Create("Host").Add<Host>();
        const RoutineHandle handle = host.StartRoutine(Count(count), life);
        Step();
        act(host, handle);
        Step();
        // One frame runs before the act and one after it, so a survivor reaches 2 and the others
        // stay at 1.
        EXPECT_EQ(*count, survives ? 2 : 1);
        // The test holds one reference and a living routine the other. A count of 1 proves that
        // the routine's locals were destroyed, not just left suspended.
        EXPECT_EQ(count.use_count(), survives ? 2 : 1);
        EXPECT_EQ(handle.IsRunning(), survives);
    }
    // The three cases marked as surviving are still running on their hosts.
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 3U);

    // Only one that lives as long as its component starts on an inactive object.
    auto& sleeper = World::Get().Create("Sleeper").Add<Host>();
    sleeper.Owner().SetActive(false);
    const auto count = std::make_shared<int>();
    EXPECT_FALSE(sleeper.StartRoutine(Count(count)).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot start a routine")));
    EXPECT_TRUE(sleeper.StartRoutine(Count(count), RoutineLife::WhileAlive).IsRunning());
    Step();
    // Only the second start adds to the count, as the refused one never runs.
    EXPECT_EQ(*count, 1);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnlyToItsNextWait) {
    std::string steps;
    const auto inner = [&]() -> Routine {
        co_await NextFrame();
        // Ends the routine from within its own body. The code goes on to "a", but the awaiting
        // outer routine is not resumed, so "b" never follows.
        _host->Owner().SetActive(false);
        steps += "a";
    };
    const auto outer = [&]() -> Routine {
        co_await inner();
        steps += "b";
    };
    _host->StartRoutine(outer());
    Step(2);
    EXPECT_EQ(steps, "a");

    // The host is still inactive from the first run, so the start is refused and logged.
    EXPECT_FALSE(_host->StartRoutine(outer()).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot start a routine")));
}

TEST_F(RoutineTest, ResumingAllocatesNothing) {
    const auto script = []() -> Routine {
        for (;;) {
            co_await Seconds(0.02);
            co_await Until([] { return true; });
            co_await EndOfFrame();
        }
    };
    const auto count = std::make_shared<int>();
    // Starting does allocate, which also shows that the counter notices allocations.
    EXPECT_GT(AllocationsDuring([&] { _host->StartRoutine(script()); }), 0U);
    _host->StartRoutine(Count(count));
    // A frame outside the measurement, which together with the 60 measured ones gives the count of
    // 61.
    Step();
    EXPECT_EQ(AllocationsDuring([&] { Step(60); }), 0U);
    EXPECT_EQ(*count, 61);
}

} // namespace
} // namespace fennick
