/*
 * Checks how work from other threads is handed to the main thread. On the main thread an action
 * runs at once; from a worker it is queued until a step, and Invoke waits for it while InvokeAsync
 * returns. A call on the main thread has to open the queue before workers may use it, and quitting
 * closes it again. The tests play both sides: workers run in the background while the test thread
 * steps the engine.
 */
#include "foundation/routines/Dispatcher.h"

#include "engine/core/Static.h"
#include "support/EngineTest.h"

#include <future>
#include <numeric>
#include <thread>

namespace fennick::foundation {
namespace {

using namespace testing;
using namespace std::chrono_literals;

template <class Work>
auto OnWorker(Work work) {
    return std::async(std::launch::async, std::move(work));
}

class DispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An empty call on the main thread opens the queue; without it a worker's first call would
        // throw InvalidOperationError.
        Dispatcher::Invoke({});
    }

    void StepUntilReady(const std::future<void>& worker) {
        while (worker.wait_for(1ms) != std::future_status::ready) {
            // The worker may be blocked until a frame runs its action, so waiting without stepping
            // would never end.
            Step();
        }
    }
};

TEST_F(DispatcherTest, AWorkerWaitsForTheFrameWhileTheMainThreadRunsAtOnce) {
    World::Get().LoadAsync("Empty", LoadMode::Replace);
    Step(10);
    std::string order;
    std::thread::id ranOn;
    auto worker = OnWorker([&] {
        Dispatcher::Invoke([&] {
            ranOn = std::this_thread::get_id();
            Dispatcher::InvokeAsync([&] { order += "inner "; });
            order += "outer ";
        });
        order += "returned";
    });
    EXPECT_EQ(worker.wait_for(20ms), std::future_status::timeout);
    StepUntilReady(worker);
    EXPECT_EQ(order, "inner outer returned");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DispatcherTest, ActionsOfManyThreadsRunInTheOrderTheyWereHandedIn) {
    constexpr int Workers = 3;
    std::vector<int> expected(90);
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> ran;
    std::atomic<int> turn = 0;
    std::vector<std::jthread> workers;
    for (int first = 0; first < Workers; ++first) {
        workers.emplace_back([&, first] {
            for (int number = first; number < std::ssize(expected); number += Workers) {
                // Waiting for its turn makes the order of hand-ins known across the three threads,
                // and turn moves on only after the action is queued.
                for (int now = turn; now != number; now = turn) {
                    std::this_thread::sleep_for(50us);
                }
                Dispatcher::InvokeAsync([&, number] { ran.push_back(number); });
                ++turn;
            }
        });
    }
    // Destroying the threads joins them, so all 90 actions are queued before the check, and none
    // has run without a step.
    workers.clear();
    EXPECT_THAT(ran, IsEmpty());
    Step();
    EXPECT_EQ(ran, expected);
}

TEST_F(DispatcherTest, AFailureEndsTheStepAndReachesAWaitingCaller) {
    bool hasRun = false;
    OnWorker([&] {
        Dispatcher::InvokeAsync([] { throw DataError("first"); });
        Dispatcher::InvokeAsync([&] { hasRun = true; });
    }).get();
    Step();
    // The action that threw ended the step's work; the one behind it stays queued for the next.
    EXPECT_FALSE(hasRun);
    Step();
    EXPECT_TRUE(hasRun);

    auto worker = OnWorker([] { Dispatcher::Invoke([] { throw DataError("second"); }); });
    StepUntilReady(worker);
    EXPECT_THROW(worker.get(), DataError);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(DispatcherTest, QuittingReleasesAWaiterAndTheNextRunStartsClosed) {
    auto worker = OnWorker([] { Dispatcher::Invoke([] { ADD_FAILURE(); }); });
    EXPECT_EQ(worker.wait_for(20ms), std::future_status::timeout);
    Quit();
    EXPECT_THROW(worker.get(), InvalidOperationError);

    Restart();
    EXPECT_THROW(OnWorker([] { Dispatcher::InvokeAsync({}); }).get(), InvalidOperationError);
    EXPECT_FALSE(World::Get().FindRoot("Dispatcher"));
}

TEST_F(DispatcherTest, AUseAfterQuittingOpensNoQueueThatNobodyDrains) {
    struct LateUser {
        // Runs during Quit, when a call on the main thread must still work at once but must not
        // reopen the queue.
        ~LateUser() { Dispatcher::Invoke(action); }
        Callback action;
    };
    static Static<LateUser> lateUser;
    bool hasRun = false;
    lateUser->action = [&] { hasRun = true; };
    Quit();
    EXPECT_TRUE(hasRun);
    EXPECT_THROW(OnWorker([] { Dispatcher::InvokeAsync({}); }).get(), InvalidOperationError);
}

} // namespace
} // namespace fennick::foundation
