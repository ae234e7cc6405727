/*
 * Checks how the event bus delivers, removes and reports. Subscribe files a callback under an
 * event type and returns a token, which is what Unsubscribe goes by. Publish calls the matching
 * callbacks before it returns, whereas PublishAsync delivers on a worker thread and then hands a
 * completion callback the outcome as a future. Destroying a bus waits for its asynchronous
 * publishes, and several of the later tests depend on that wait or try to turn it into a deadlock.
 */
#include "events/bus/EventBus.h"
#include "events/bus/BusEvents.h"
#include "events/bus/BusExceptions.h"
#include "events/bus/BusExtensions.h"

#include "engine/core/Log.h"
#include "support/Allocations.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <thread>

namespace fennick::events {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Subscribers get the event by reference, so `value` can carry a number to them and also bring
// back a mark that the publisher reads afterwards.
struct Ping : CancelableEventBase {
    int value = 0;
};

// Adds nothing to Ping; it exists so that an object's own type and the type it is published as can
// differ.
struct Echo : Ping {};

TEST(EventBusTest, DeliversToTheSubscribersOfExactlyTheTypeInTheirOrder) {
    EventBus bus;
    std::vector<std::string> heard;
    bus.Subscribe<Ping>([&](Ping& ping) { heard.push_back(fmt::format("first {}", ping.value)); });
    bus.Subscribe<Ping>([&](Ping& ping) { heard.push_back(fmt::format("second {}", ping.value)); });
    bus.Subscribe<Echo>([&](Echo&) { heard.push_back("echo"); });
    bus.Subscribe<IEvent>([&](IEvent&) { heard.push_back("any"); });

    Ping ping;
    ping.value = 7;
    bus.Publish(ping);
    EXPECT_THAT(heard, ElementsAre("first 7", "second 7"));

    heard.clear();
    Echo echo;
    // The type named at the call decides who hears it. Published as Echo, the object reaches the
    // Echo subscriber alone; published as Ping on the next line, it reaches the two Ping
    // subscribers, although it is the same object. The IEvent subscriber hears neither.
    bus.Publish(echo);
    bus.Publish<Ping>(echo);
    EXPECT_THAT(heard, ElementsAre("echo", "first 0", "second 0"));

    heard.clear();
    CustomEvent unheard("nobody");
    bus.Publish(unheard);
    EventBus other;
    // Subscriptions belong to one bus, so the same event on another bus finds nobody.
    other.Publish(ping);
    EXPECT_THAT(heard, IsEmpty());
}

TEST(EventBusTest, APublishAllocatesNothing) {
    EventBus bus;
    int total = 0;
    bus.Subscribe<Ping>([&](Ping& ping) { total += ping.value; });
    bus.Subscribe<Ping>([&](Ping& ping) { total += ping.value; });
    Ping ping;
    ping.value = 3;
    // The subscriptions are made before the measured part, so just the delivery itself is held to
    // zero allocations. Two subscribers each add 3, which gives the 6 below.
    EXPECT_EQ(AllocationsDuring([&] { bus.Publish(ping); }), 0U);
    EXPECT_EQ(total, 6);
}

TEST(EventBusTest, TheExtensionsPublishAsAnEventAndTheKeyedSubscriptionsTakeEveryKey) {
    EventBus bus;
    std::vector<std::string> heard;
    bus.Subscribe<IEvent>(
        [&](IEvent& event) { heard.push_back(dynamic_cast<CustomEvent*>(&event) ? "event: custom" : "event: other"); });
    Subscribe(bus, "Start", [&] { heard.push_back("keyed custom"); });
    Subscribe(bus, "Objects", [&](ObjectEvent& event) { heard.push_back(event.Action ? "bound" : "unbound"); });

    CustomEvent start("Start");
    // The free function publishes as IEvent, so the IEvent subscriber alone hears it. The
    // subscription keyed "Start" is filed under CustomEvent and stays silent in spite of the
    // matching key. The cast in the subscriber shows that the object keeps its real type.
    Publish(start, bus);
    EXPECT_THAT(heard, ElementsAre("event: custom"));

    heard.clear();
    CustomEvent other("Other");
    // Published as a CustomEvent, this does reach the subscription keyed "Start", though its own
    // key is "Other": the key does not filter.
    bus.Publish(other);
    ObjectEvent objects({});
    bus.Publish(objects);
    EXPECT_THAT(heard, ElementsAre("keyed custom", "unbound"));

    std::vector<int> each;
    const std::vector<int> numbers = {3, 1, 2};
    Each(&numbers, [&](int number) { each.push_back(number); });
    // A null collection counts as an empty one, so the callback is not called and the list keeps
    // the three numbers from the line above.
    Each(static_cast<const std::vector<int>*>(nullptr), [&](int number) { each.push_back(number); });
    EXPECT_THAT(each, ElementsAre(3, 1, 2));
}

TEST(EventBusTest, ATokenRemovesItsOwnSubscriptionOnly) {
    EventBus bus;
    int calls = 0;
    // The same function is subscribed twice, so nothing but the token can tell the two
    // subscriptions apart.
    const std::function<void(Ping&)> count = [&](Ping&) { ++calls; };
    const SubscriptionResult first = bus.Subscribe<Ping>(count);
    const SubscriptionResult second = bus.Subscribe<Ping>(count);
    EXPECT_NE(first.Token().Token(), second.Token().Token());
    EXPECT_EQ(first.Token().EventItemType(), typeid(Ping));

    Unsubscribe(first.Token(), bus);
    // Removing a token for the second time changes nothing. In particular it does not take the
    // other subscription with the same function, which accounts for the one call below.
    bus.Unsubscribe(first.Token());
    Ping ping;
    bus.Publish(ping);
    EXPECT_EQ(calls, 1);

    EventBus other;
    // A token from one bus means nothing to another: the subscription stays on its own bus and is
    // called again.
    other.Unsubscribe(second.Token());
    bus.Publish(ping);
    EXPECT_EQ(calls, 2);
}

TEST(EventBusTest, ASubscriberThatLeavesDuringADeliveryStillGetsItAndSoDoTheOthers) {
    EventBus bus;
    std::vector<std::string> heard;
    // The callback needs its own token, which exists only once Subscribe has returned, hence a
    // variable that is filled in afterwards and captured by reference.
    std::optional<SubscriptionToken> own;
    own = bus.Subscribe<Ping>([&](Ping&) {
                 heard.push_back("leaver");
                 // The callback goes on using its captures after removing itself, so the delivery
                 // has to keep it alive until it returns.
                 bus.Unsubscribe(*own);
                 bus.Subscribe<Ping>([&](Ping&) { heard.push_back("late"); });
             })
              .Token();
    bus.Subscribe<Ping>([&](Ping&) { heard.push_back("stayer"); });

    Ping ping;
    bus.Publish(ping);
    // A delivery works on the subscribers as they were when it began. The leaver does not cut off
    // the stayer, and "late" has to wait for the next publish, where it comes after the stayer.
    EXPECT_THAT(heard, ElementsAre("leaver", "stayer"));
    heard.clear();
    bus.Publish(ping);
    EXPECT_THAT(heard, ElementsAre("stayer", "late"));
}

TEST(EventBusTest, SubscribersErrorsAreDroppedUnlessTheConfigurationLetsTheFirstThrough) {
    // With false, both errors are dropped and the third subscriber still runs and cancels the
    // event. With true, the first error leaves Publish at once, so neither the second nor the
    // third subscriber is reached and the event is not cancelled.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        EventBusConfiguration configuration;
        configuration.SetThrowSubscriberException(throws);
        EventBus bus(configuration);
        std::vector<std::string> heard;
        bus.Subscribe<Ping>([&](Ping&) { throw std::runtime_error("first"); });
        bus.Subscribe<Ping>([&](Ping&) { throw std::runtime_error("second"); });
        bus.Subscribe<Ping>([&](Ping& ping) {
            heard.push_back("last");
            ping.Cancel();
        });
        Ping ping;
        if (throws) {
            EXPECT_THAT([&] { bus.Publish(ping); }, ThrowsMessage<std::runtime_error>("first"));
            EXPECT_THAT(heard, IsEmpty());
            EXPECT_FALSE(ping.Canceled());
        } else {
            bus.Publish(ping);
            EXPECT_THAT(heard, ElementsAre("last"));
            EXPECT_TRUE(ping.Canceled());
        }
    }
    EXPECT_FALSE(EventBusConfiguration::Default().ThrowSubscriberException());
}

TEST(EventBusTest, MissingArgumentsAndWrongMessagesAreRefused) {
    EventBus bus;
    EXPECT_THAT([&] { bus.Subscribe<Ping>({}); }, ThrowsMessage<foundation::ArgumentNullError>(HasSubstr("action")));
    EXPECT_THAT([&] { Subscribe(bus, "key", std::function<void()>()); },
                ThrowsMessage<foundation::ArgumentNullError>(HasSubstr("action")));
    // The null event is refused on the calling thread, before any worker could meet it.
    EXPECT_THAT([&] { bus.PublishAsync<Ping>(nullptr); },
                ThrowsMessage<foundation::ArgumentNullError>(HasSubstr("eventItem")));

    bus.Subscribe<CustomEvent>([&](CustomEvent&) {});
    const SubscriptionResult result = bus.Subscribe<Ping>([&](Ping&) {});
    // The subscription is built by hand, with a token borrowed from the bus, because a bus picks
    // subscribers by type and would not hand a CustomEvent to one for Ping.
    Subscription<Ping> subscription([](Ping&) {}, result.Token());
    CustomEvent wrong("wrong");
    EXPECT_THAT([&] { subscription.Publish(wrong); },
                ThrowsMessage<ArgumentError>("Event Item is not the correct type."));
    EXPECT_THAT([&] { Subscription<Ping>({}, result.Token()); },
                ThrowsMessage<foundation::ArgumentNullError>(HasSubstr("action")));
}

TEST(EventBusTest, TheDeclaredExceptionsAndProxyCarryTheirMessages) {
    EventBus bus;
    ComponentProxy proxy;
    const AlreadyRegisteredException registered(&bus, &proxy);
    EXPECT_STREQ(registered.what(), "Event proxy: ComponentProxy was already registered on this event bus");
    // The exception keeps the addresses it was given, not copies.
    EXPECT_EQ(registered.EventBus(), &bus);
    EXPECT_EQ(registered.EventProxy(), &proxy);
    EXPECT_STREQ(AlreadyRegisteredException("own").what(), "own");
    EXPECT_EQ(TypeNotRegisteredException(typeid(Ping)).NonRegisteredType(), &typeid(Ping));
    EXPECT_THROW(proxy.GetSubscription(), std::logic_error);
    EXPECT_EQ(static_cast<int>(HandlerPriority::Lowest), 1);
    EXPECT_EQ(static_cast<int>(HandlerPriority::Highest), 5);
}

TEST(EventBusTest, TheGlobalBusIsOneBusForEveryThread) {
    std::vector<std::future<GlobalEventBus*>> lookups;
    for (int i = 0; i < 4; ++i) {
        // The async launch policy gives each lookup a thread of its own, so the first use of the
        // instance may be raced for. With the default policy the lookups might be put off and run
        // one by one in get().
        lookups.push_back(std::async(std::launch::async, [] { return &GlobalEventBus::Instance(); }));
    }
    GlobalEventBus* const bus = &GlobalEventBus::Instance();
    for (auto& lookup : lookups) {
        EXPECT_EQ(lookup.get(), bus);
    }
    int calls = 0;
    const SubscriptionResult result = bus->Subscribe<Ping>([&](Ping&) { ++calls; });
    Ping ping;
    GlobalEventBus::Publish(ping);
    // The bus outlives this test while the callback refers to the local `calls`, so the
    // subscription must not be left behind.
    bus->Unsubscribe(result.Token());
    GlobalEventBus::Publish(ping);
    EXPECT_EQ(calls, 1);
}

// Concurrency: these are what the thread-sanitizer build runs.

TEST(EventBusTest, ThreadsSubscribeUnsubscribeAndPublishAtOnce) {
    EventBus first;
    EventBus second;
    std::atomic<int> delivered = 0;
    // One subscription that stays, so that every publish has someone to reach.
    first.Subscribe<Ping>([&](Ping&) { ++delivered; });
    constexpr int Threads = 4;
    constexpr int Rounds = 200;
    // Four subscribing and four publishing threads wait for each other here, so that their rounds
    // overlap instead of running one after another.
    std::latch start(Threads * 2);
    std::vector<std::jthread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < Rounds; ++i) {
                EventBus& bus = i % 2 ? first : second;
                // The callback changes just the event it receives, which is local to the
                // publishing thread, so it brings no data race of its own into the test.
                const SubscriptionResult result = bus.Subscribe<Ping>([](Ping& ping) { ping.value++; });
                bus.Unsubscribe(result.Token());
            }
        });
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < Rounds; ++i) {
                Ping ping;
                first.Publish(ping);
                second.Publish(ping);
            }
        });
    }
    // Destroying a jthread joins it, so from here on nothing runs beside the checks.
    threads.clear();
    // The lasting subscription must have heard each publish on the first bus, 4 threads times 200
    // rounds, or 800, however the other subscriptions came and went.
    EXPECT_EQ(delivered, Threads * Rounds);
    int left = 0;
    first.Subscribe<Ping>([&](Ping&) { ++left; });
    Ping ping;
    first.Publish(ping);
    EXPECT_EQ(left, 1);
    // A leftover subscription from the loops would have raised the value above 0.
    EXPECT_EQ(ping.value, 0) << "a subscription outlived its token";
}

TEST(EventBusTest, AnAsyncPublishRunsOnAWorkerAndTellsItsCallbackTheOutcome) {
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        // Before the bus, which waits for the worker as it goes.
        std::promise<std::thread::id> deliveredOn;
        std::promise<std::string> outcome;
        EventBusConfiguration configuration;
        configuration.SetThrowSubscriberException(throws);
        EventBus bus(configuration);
        bus.Subscribe<Ping>([&](Ping&) {
            // The thread is noted before the throw, so it is known in both rounds.
            deliveredOn.set_value(std::this_thread::get_id());
            throw std::runtime_error("subscriber failed");
        });
        // When errors are dropped, the result is true even though the subscriber threw. When they
        // are let through, the error is stored in the future and comes out of get(), inside this
        // callback.
        bus.PublishAsync(std::make_shared<Ping>(), [&](std::shared_future<bool> result) {
            try {
                outcome.set_value(result.get() ? "true" : "false");
            } catch (const std::exception& error) {
                outcome.set_value(error.what());
            }
        });
        EXPECT_NE(deliveredOn.get_future().get(), std::this_thread::get_id());
        EXPECT_EQ(outcome.get_future().get(), throws ? "subscriber failed" : "true");
    }
}

TEST(EventBusTest, ABusBeingDestroyedWaitsForItsAsyncPublishesToEnd) {
    std::atomic<int> finished = 0;
    auto bus = std::make_unique<EventBus>();
    // Counts the three deliveries that have begun, so that the bus is destroyed while they are
    // asleep in the subscriber.
    std::latch started(3);
    bus->Subscribe<Ping>([&](Ping& ping) {
        started.count_down();
        std::this_thread::sleep_for(20ms);
        ping.value = 1;
    });
    for (int i = 0; i < 3; ++i) {
        auto ping = std::make_shared<Ping>();
        // The callback holds the event itself, so it can read the 1 that the subscriber wrote. Its
        // own sleep makes a bus that waited for deliveries but not for callbacks show up as a
        // count below 3.
        bus->PublishAsync(ping, [&, ping](std::shared_future<bool>) {
            std::this_thread::sleep_for(5ms);
            finished += ping->value;
        });
    }
    // With and without deliveries under way.
    started.wait();
    bus.reset();
    EXPECT_EQ(finished, 3);

    bus = std::make_unique<EventBus>();
    bus->Subscribe<Ping>([&](Ping&) { ++finished; });
    for (int i = 0; i < 20; ++i) {
        // Nothing waits for these to start, so the bus may go while some have yet to begin. They
        // are delivered all the same: 3 from before and 20 here make 23.
        bus->PublishAsync(std::make_shared<Ping>());
    }
    bus.reset();
    EXPECT_EQ(finished, 23);
}

TEST(EventBusTest, AnAsyncPublishMayDestroyItsOwnBus) {
    // Shared, since the worker is still letting go of it as the test ends.
    auto done = std::make_shared<std::promise<bool>>();
    auto* bus = new EventBus();
    bus->Subscribe<Ping>([](Ping& ping) { ping.value = 1; });
    bus->PublishAsync(std::make_shared<Ping>(), [done, bus](std::shared_future<bool> result) {
        // The destructor waits for asynchronous publishes, and this one is still under way on the
        // same thread, so it must not wait for itself. The result is read after the bus is gone,
        // and therefore cannot depend on it.
        delete bus;
        done->set_value(result.get());
    });
    std::future<bool> outcome = done->get_future();
    // The time limit turns a deadlock into a failed test instead of one that hangs.
    ASSERT_EQ(outcome.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(outcome.get());
}

TEST(EventBusTest, AFailingCallbackIsLoggedAndTheWorkerEndsWell) {
    std::vector<std::string> logged;
    std::mutex loggedLock;
    const LogTap tap([&](const LogEntry& entry) {
        // The tap is called on the worker's thread while the list belongs to the test's, hence the
        // lock.
        const std::scoped_lock lock(loggedLock);
        logged.push_back(entry.message);
    });
    {
        // The inner scope destroys the bus, and with it waits for the worker, so the entry has
        // been logged before it is checked.
        EventBus bus;
        bus.PublishAsync(std::make_shared<Ping>(),
                         [](std::shared_future<bool>) { throw std::runtime_error("callback failed"); });
    }
    const std::scoped_lock lock(loggedLock);
    EXPECT_THAT(logged, ElementsAre("callback failed (in An asynchronous publish's callback)"));
}

TEST(EventBusTest, AnUnsubscribedCallbackIsLetGoOfOutsideTheLock) {
    // The subscription owns a bus whose asynchronous publish needs the lock before it can end, which that bus
    // waits for as it goes with the subscription.
    auto outcome = std::make_shared<std::promise<void>>();
    // The thread is detached and shares ownership of the promise, so a deadlock inside it fails
    // the test by timeout without blocking it or leaving the promise dangling.
    std::thread([outcome] {
        EventBus bus;
        auto owned = std::make_shared<EventBus>();
        std::promise<void> leaving;
        // The worker holds back until the removal is about to start, then sleeps so that
        // Unsubscribe is likely to be destroying the owned bus already. Only then does it
        // subscribe, on a third bus, which needs the lock.
        owned->Subscribe<Ping>([&, leaving = leaving.get_future().share()](Ping&) {
            leaving.wait();
            std::this_thread::sleep_for(50ms);
            EventBus().Subscribe<Ping>([](Ping&) {});
        });
        owned->PublishAsync(std::make_shared<Ping>());
        // The pointer is moved into the callback, so the subscription becomes the last owner and
        // removing it destroys the bus. If that happened with the lock held, the destructor would
        // wait for a worker that is itself waiting for the lock.
        const SubscriptionToken token = bus.Subscribe<Ping>([owned = std::move(owned)](Ping&) {}).Token();
        leaving.set_value();
        bus.Unsubscribe(token);
        outcome->set_value();
    }).detach();
    ASSERT_EQ(outcome->get_future().wait_for(5s), std::future_status::ready);
}

} // namespace
} // namespace fennick::events
