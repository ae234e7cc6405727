/*
 * Feeds a countdown, a callback timer and a fixed-step runner chosen amounts of time and checks
 * what each makes of the remainder. Most amounts go straight into Update, so the results don't
 * depend on real time. The fixed-step test also moves the engine's clock inside its callback,
 * which makes every run cost time.
 */
#include "foundation/routines/Timer.h"

#include "foundation/routines/CallbackTimer.h"
#include "foundation/routines/CustomFixedStep.h"
#include "support/EngineTest.h"

namespace fennick::foundation {
namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, ACountdownStaysWhereItLanded) {
    Timer timer(2);
    timer.Update(1.5f);
    EXPECT_FALSE(timer.IsFinish());
    timer.Update(1);
    timer.Update(1);
    // 2 - 1.5 - 1 gives -0.5, and the third Update changes nothing because the countdown has
    // already finished.
    EXPECT_EQ(timer.CurrentTime(), -0.5f);
    timer.ChangeInitTime(3);
    timer.Update(3);
    EXPECT_TRUE(timer.IsFinish());
    timer.Reload();
    EXPECT_EQ(timer.CurrentTime(), 3);
}

TEST_F(TimerTest, ACallbackTimerCountsOnlyWhileStartedAndDropsTheExcess) {
    int calls = 0;
    CallbackTimer timer(1, [&] { ++calls; });
    timer.Update(5);
    timer.Start();
    timer.Update(5);
    // The 4 seconds left over from the previous Update are gone, so this half second fires
    // nothing. It is kept through the pause and completes the second call after Unpause.
    timer.Update(0.5f);
    timer.Pause();
    timer.Update(5);
    EXPECT_EQ(calls, 1);
    timer.Unpause();
    timer.Update(0.5f);
    timer.Update(0.5f);
    timer.Stop();
    timer.Start();
    // Stop threw away the half second counted before it, so this one starts from zero.
    timer.Update(0.5f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, AFixedStepCatchesUpAsFarAsItsBudgetAllows) {
    int calls = 0;
    const Callback slow = [&] {
        ++calls;
        _clock->Advance(0.004);
    };
    CustomFixedStep unlimited(0.02f, slow);
    // The two updates add up to 0.059 seconds, which makes three runs: a step that has begun
    // counts, and a fourth would need more than 0.06.
    unlimited.Update(0.05f);
    unlimited.Update(0.009f);
    EXPECT_EQ(calls, 3);
    Step();
    unlimited.Update();
    EXPECT_EQ(std::exchange(calls, 0), 4);

    CustomFixedStep limited(slow, 50, 0.01f);
    // Each run costs 0.004 seconds, so the third passes the 0.01 budget and ends the update. The
    // time still owed is kept: 0.09 / 0.02 is 4.5, rounded up to five runs, and Update(0) makes
    // the last two.
    limited.Update(0.09f);
    EXPECT_EQ(calls, 3);
    limited.Update(0);
    EXPECT_EQ(calls, 5);
}

TEST_F(TimerTest, AFixedStepRefusesWhatCouldNeverCatchUp) {
    const Callback nothing = [] {};
    // Both arguments are bad here, and the message shows that the callback is checked first.
    EXPECT_THAT([] { CustomFixedStep(0, {}); }, ThrowsWith<ArgumentError>("CustomFixedStep needs a valid callback"));
    CustomFixedStep step(1, nothing);
    for (const float bad : {0.f, -1.f, NAN, INFINITY}) {
        const auto isRefused = ThrowsWith<ArgumentError>("TimeStep needs to be greater than 0");
        EXPECT_THAT([&] { CustomFixedStep(bad, nothing); }, isRefused);
        EXPECT_THAT([&] { CustomFixedStep(nothing, bad, 0); }, isRefused);
        EXPECT_THAT([&] { step.SetFixedTimeStep(bad); }, isRefused);
        EXPECT_THAT([&] { step.SetUpdatesPerSecond(bad); }, isRefused);
    }
    // The refused values have left the old step in place.
    EXPECT_EQ(step.UpdatesPerSecond(), 1);
}

} // namespace
} // namespace fennick::foundation
