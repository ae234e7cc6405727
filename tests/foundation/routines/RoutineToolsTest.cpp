/*
 * Checks the routine helpers by logging what ran, often with its frame, and comparing the whole
 * log. Runner supplies the routines: Count writes a begin and an end mark around its frames, so a
 * missing end shows a routine that was stopped. The tests cover delayed actions, restartable
 * routine objects, waits that carry over surplus time, and scenes whose objects stay.
 */
#include "engine/core/Time.h"
#include "foundation/routines/RoutineObject.h"
#include "foundation/routines/RoutineUtility.h"
#include "foundation/routines/SceneUtils.h"
#include "foundation/routines/WaitForSecondsPrecise.h"
#include "support/EngineTest.h"

#include <future>

namespace fennick::foundation {
namespace {

using namespace testing;
using namespace std::chrono_literals;

struct Runner final : Component {
    Routine Count(int frames) {
        log += fmt::format("begin{} ", frames);
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
        }
        log += fmt::format("end{} ", frames);
    }

    // One counter serves all ten waits, because it carries the surplus of one wait into the next.
    template <class Counter>
    Routine WaitTenSeconds(std::string name) {
        Counter counter;
        for (int i = 0; i < 10; ++i) {
            co_await WaitForSecondsPrecise(counter, 1);
        }
        log += fmt::format("{}@{} ", name, Time::Get().Frame());
    }

    std::string log;
};

class RoutineToolsTest : public EngineTest {
protected:
    static Runner& NewRunner() { return World::Get().Create("Runner").Add<Runner>(); }
};

TEST_F(RoutineToolsTest, TheUtilityRunsActionsAfterFramesAndSeconds) {
    EXPECT_NO_THROW(std::async(std::launch::async, [] { RoutineUtility::StopRunning({}); }).get());
    EXPECT_THROW(RoutineUtility::RunAfterOneFrame({}), NullReferenceError);
    World::Get().Create("Routines").Add<RoutineUtility>();

    std::string log;
    const auto note = [&](std::string name) {
        return [&log, name] { log += fmt::format("{}@{} ", name, Time::Get().Frame()); };
    };
    RoutineUtility::RunAfterFrameDelay(note("none"), 0);
    RoutineUtility::RunAfterFrameDelay(note("three"), 3);
    RoutineUtility::RunAfterDelay(note("span"), 1500ms);
    RoutineUtility::StopRunning(RoutineUtility::RunAfterSecondsDelay(note("stopped"), 1));
    RoutineUtility::RunAfterOneFrame(note("one"));
    RunFor(2);
    // The stopped action leaves no mark, and 1.5 seconds come to 90 frames, 60 to the second.
    EXPECT_EQ(log, "none@0 one@1 three@3 span@90 ");

    auto worker = std::async(std::launch::async, [] { return RoutineUtility::RunAfterSecondsDelay({}, 1e6); });
    while (worker.wait_for(1ms) != std::future_status::ready) {
        Step();
    }
    EXPECT_TRUE(worker.get().IsRunning());
}

TEST_F(RoutineToolsTest, ARoutineObjectFinishesOnlyWhenItRunsToItsEnd) {
    Runner& runner = NewRunner();
    {
        RoutineObject<int> counting(runner, {&runner, &Runner::Count});
        counting.Finished.Add([&] { runner.log += counting.IsProcessing() ? "busy " : "finished "; });
        counting.Stop();
        counting.Start(1);
        counting.Start(2);
        Step(3);
        counting.Start(3);
        counting.Stop();
        EXPECT_FALSE(counting.IsProcessing());
        Step(5);
        counting.Start(4);
    }
    Step(5);
    // Start(2) replaces the running routine, so end1 is missing; Stop cuts off 3, and the end of
    // the scope cuts off 4. Finished is raised just once, after end2.
    EXPECT_EQ(runner.log, "begin1 begin2 end2 finished begin3 begin4 ");
}

TEST_F(RoutineToolsTest, ARoutineObjectCanBeRestartedOrStoppedBeforeItsFirstWait) {
    Runner& runner = NewRunner();
    RoutineObject<int> counting(runner, {&runner, &Runner::Count});
    counting.Finished.Add([&] { counting.Start(2); });
    counting.Start(0);
    // Start(0) ends without waiting, and its Finished handler starts Count(2) before the outer
    // Start returns. The object must then report the new routine, not the finished one.
    EXPECT_TRUE(counting.IsProcessing());
    counting.Stop();

    RoutineObject<> quitting(runner, [&] {
        // Stop comes before there is a routine to stop, and it must still take effect: begin1 is
        // logged but end1 is not.
        quitting.Stop();
        return runner.Count(1);
    });
    quitting.Start();
    Step(3);
    EXPECT_EQ(runner.log, "begin0 end0 begin2 begin1 ");
}

TEST_F(RoutineToolsTest, PreciseWaitsDoNotAddUpTheLatenessOfFrames) {
    Runner& runner = NewRunner();
    Step(10, 0.09);
    Time::Get().SetScale(0.5f);
    runner.StartRoutine(runner.WaitTenSeconds<PreciseSecondsCounterScaled>("scaled"));
    runner.StartRoutine(runner.WaitTenSeconds<PreciseSecondsCounterUnscaled>("unscaled"));
    Step(300, 0.09);
    // Ten seconds take 112 frames of 0.09 seconds, and after the first 10 frames that is frame
    // 122. If each wait started afresh it would take 12 frames, ending at 130. Half speed needs
    // 223 frames, hence 233.
    EXPECT_EQ(runner.log, "unscaled@122 scaled@233 ");
}

TEST_F(RoutineToolsTest, APermanentScenesObjectsOutliveTheNextLoad) {
    WriteAsset("Project", R"({"scenes": ["Empty", "Scenes/Services"]})");
    WriteAsset("Scenes/Services", R"({"objects": [{"name": "A"}, {"name": "B", "active": false}]})");
    Restart();
    EXPECT_EQ(SceneUtils::SceneIndexToName(1), "Services");
    EXPECT_THROW(SceneUtils::SceneIndexToName(2), ArgumentError);
    EXPECT_TRUE(SceneUtils::SceneExists("Services"));
    EXPECT_FALSE(SceneUtils::SceneExists("Nowhere"));
    EXPECT_FALSE(SceneUtils::SceneIsLoaded("Services"));

    SceneUtils::PermanentlyLoadScene(1);
    Step(10);
    EXPECT_TRUE(SceneUtils::SceneIsLoaded("Services"));
    EXPECT_THAT(SceneUtils::GetLoadedScenes(), SizeIs(2));
    World::Get().LoadAsync("Empty", LoadMode::Replace);
    Step(10);
    EXPECT_THAT(SceneUtils::GetLoadedScenes(), SizeIs(1));
    // The Services scene is no longer loaded, yet both its objects remain, the inactive one
    // included.
    EXPECT_TRUE(World::Get().FindRoot("A") && World::Get().FindRoot("B"));
}

} // namespace
} // namespace fennick::foundation
