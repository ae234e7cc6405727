/*
 * Checks who is called by a Signal when listeners are removed, lose their owner, or change the
 * signal during a call. Tally is an Object whose methods serve as listeners and whose sum shows
 * how often they ran. The last two tests watch a captured shared pointer to see how long a running
 * callback is kept alive.
 */
#include "engine/core/Signal.h"

#include "support/Allocations.h"

#include <gtest/gtest.h>

namespace fennick {
namespace {

struct Tally : Object {
    void Add(int amount) { sum += amount; }
    void Subtract(int amount) { sum -= amount; }

    int sum = 0;
};

TEST(SignalTest, RemovalTakesOneListenerOfThatMethodAndObject) {
    Tally a;
    Tally b;
    Signal<int> signal;
    signal.Add({&b, &Tally::Add});
    signal.Add({&a, &Tally::Add});
    signal.Add({&a, &Tally::Add});
    // No listener has this method, so nothing is removed. The next line then takes one of the two
    // equal entries, leaving one call of 3 for each object.
    signal.Remove({&a, &Tally::Subtract});
    signal.Remove({&a, &Tally::Add});
    EXPECT_EQ(AllocationsDuring([&] { signal.Invoke(3); }), 0U);
    EXPECT_EQ(std::pair(a.sum, b.sum), std::pair(3, 3));
}

TEST(SignalTest, ListenersGoWithTheirOwners) {
    Signal<int> signal;
    int calls = 0;
    auto owner = std::make_unique<Tally>();
    signal.Add({owner.get(), &Tally::Add});
    // A lambda is tied to the owner's life as well, just like a method.
    signal.Add({owner.get(), [&](int) { ++calls; }});
    signal.Invoke(1);
    owner.reset();
    signal.Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(signal.HasListeners());
}

TEST(SignalTest, ListenersMayChangeOrDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    const Callback removed = [&] { calls += "r"; };
    signal->Add([&] {
        // The removed listener must not run though its turn was still to come, and the added one
        // has to wait for the next Invoke(). That second call destroys the signal from inside, so
        // nothing may touch it afterwards.
        signal->Remove(removed);
        signal->Add([&] {
            calls += "n";
            signal.reset();
        });
    });
    signal->Add(removed);
    signal->Invoke();
    EXPECT_EQ(calls, "");
    signal->Invoke();
    EXPECT_EQ(calls, "n");
}

TEST(SignalTest, AListenerThatClearsTheSignalKeepsItsCapturesToTheEnd) {
    Signal<> signal;
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;
    bool wasKept = false;
    // Moving the pointer leaves the lambda as its sole owner, so its expiry shows exactly when the
    // captures are released.
    signal.Add([&, captured = std::move(captured)] {
        signal.Clear();
        wasKept = !watched.expired();
    });
    signal.Invoke();
    EXPECT_TRUE(wasKept);
    EXPECT_TRUE(watched.expired());
}

TEST(DelegateTest, OneThatIsReplacedDuringItsCallKeepsItsCapturesToTheEnd) {
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;
    bool wasKept = false;
    Callback callback;
    callback = [&, captured = std::move(captured)] {
        // Were the old lambda freed here, the next line would read captures that no longer exist.
        callback = {};
        wasKept = !watched.expired();
    };
    callback();
    EXPECT_TRUE(wasKept);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace fennick
