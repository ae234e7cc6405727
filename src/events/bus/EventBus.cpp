/*
 * Keeps each bus's subscriber lists and delivers messages to them, on the caller's thread or on a
 * detached worker. Subscribing and unsubscribing swap in a new list under the shared lock; a
 * delivery takes hold of the current list under that lock, then calls the subscribers without it.
 * Each asynchronous publish is counted before its thread starts and uncounted as the worker's last
 * step, and the destructor waits on that count.
 */
#include "events/bus/EventBus.h"

#include "engine/core/Log.h"

#include <condition_variable>
#include <random>
#include <thread>

namespace fennick::events {
namespace {

/// The bus whose asynchronous publish this thread is running, if any.
thread_local const EventBus* asyncPublisher = nullptr;

} // namespace

UniqueId UniqueId::New() {
    // A random half tells runs apart, and a count tells the identifiers of one run apart.
    static const std::uint64_t run = [] {
        std::random_device device;
        // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
        return (std::uint64_t{device()} << 32) ^ device();
    }();
    static std::atomic<std::uint64_t> count = 0;
    return {run, ++count};
}

const EventBusConfiguration& EventBusConfiguration::Default() {
    static const EventBusConfiguration configuration;
    return configuration;
}

struct EventBus::Pending {
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;

    void Add() {
        const std::scoped_lock hold(lock);
        ++count;
    }

    void Remove() {
        const std::scoped_lock hold(lock);
        --count;
        ended.notify_all();
    }
};

std::mutex EventBus::SubscriptionsLock;

EventBus::EventBus(const IEventBusConfiguration& configuration)
    : _eventBusConfiguration(configuration), _pending(std::make_shared<Pending>()) {}

EventBus::~EventBus() {
    // A worker that destroys its own bus is itself in the count and would wait for itself forever.
    // With three publishes pending, it waits for the other two, while any other thread waits for
    // all three.
    const int own = asyncPublisher == this ? 1 : 0;
    std::unique_lock hold(_pending->lock);
    _pending->ended.wait(hold, [&] { return _pending->count <= own; });
}

SubscriptionResult EventBus::SubscribeType(std::type_index eventType, const SubscriptionFactory& create) {
    // Declared before the lock, so it is destroyed after it and the replaced list is let go of
    // unlocked.
    std::shared_ptr<const Subscriptions> old;
    const std::scoped_lock lock(SubscriptionsLock);
    std::shared_ptr<const Subscriptions>& list = _subscriptions[eventType];
    std::shared_ptr<ISubscription> subscription = create(SubscriptionToken(eventType));
    auto longer = list ? std::make_shared<Subscriptions>(*list) : std::make_shared<Subscriptions>();
    // Added at the end, which keeps delivery in the order of subscribing.
    longer->push_back(subscription);
    old = std::exchange(list, std::move(longer));
    return SubscriptionResult(subscription->GetSubscriptionToken(), DisposeContainer());
}

void EventBus::Unsubscribe(const SubscriptionToken& token) {
    // Let go of after the lock: the callback may own what waits for a thread that needs it, such as another bus.
    std::shared_ptr<const Subscriptions> old;
    const std::scoped_lock lock(SubscriptionsLock);
    const auto found = _subscriptions.find(token.EventItemType());
    // A token of a type without a list is ignored, as is one already removed, which the search
    // below does not find.
    if (found == _subscriptions.end()) {
        return;
    }
    const Subscriptions& list = *found->second;
    const auto first = std::ranges::find_if(
        list, [&](const auto& subscription) { return subscription->GetSubscriptionToken().Token() == token.Token(); });
    if (first != list.end()) {
        auto shorter = std::make_shared<Subscriptions>(list);
        // An iterator into the old list is no use in the copy, so its offset is carried over: the
        // third entry is erased at begin + 2.
        shorter->erase(shorter->begin() + (first - list.begin()));
        old = std::exchange(found->second, std::move(shorter));
    }
}

void EventBus::PublishType(std::type_index eventType, IEvent& eventItem) {
    // Nothing of the bus is touched after this, in case a subscriber destroys it.
    const bool throwSubscriberException = _eventBusConfiguration.ThrowSubscriberException();
    std::shared_ptr<const Subscriptions> subscriptions;
    {
        const std::scoped_lock lock(SubscriptionsLock);
        const auto found = _subscriptions.find(eventType);
        if (found == _subscriptions.end()) {
            return;
        }
        // Sharing ownership keeps the list and its subscriptions alive through the loop, even if a
        // subscriber unsubscribes or destroys the bus.
        subscriptions = found->second;
    }
    for (const std::shared_ptr<ISubscription>& subscription : *subscriptions) {
        try {
            subscription->Publish(eventItem);
        } catch (...) {
            if (throwSubscriberException) {
                // Ends the delivery: if the second of three subscribers throws, the third is not
                // called.
                throw;
            }
        }
    }
}

void EventBus::PublishTypeAsync(std::type_index eventType, std::shared_ptr<IEvent> eventItem,
                                PublishCallback callback) {
    // Counted before the thread exists, so a destructor cannot miss a worker that has yet to
    // start.
    _pending->Add();
    try {
        std::thread([this, eventType, eventItem = std::move(eventItem), callback = std::move(callback)]() mutable {
            RunAsync(eventType, std::move(eventItem), std::move(callback));
        }).detach();
    } catch (...) {
        // If the thread cannot be started, no worker will lower the count, and the destructor
        // would wait forever.
        _pending->Remove();
        throw;
    }
}

void EventBus::RunAsync(std::type_index eventType, std::shared_ptr<IEvent> eventItem, PublishCallback callback) {
    // A subscriber or the callback may destroy the bus and its member, yet the count must still be
    // lowered at the end.
    const std::shared_ptr<Pending> pending = _pending;
    asyncPublisher = this;
    std::promise<bool> completion;
    try {
        PublishType(eventType, *eventItem);
        completion.set_value(true);
    } catch (...) {
        completion.set_exception(std::current_exception());
    }
    // Without a callback, nobody reads the result, and an exception from the delivery goes
    // unreported.
    if (callback) {
        try {
            callback(completion.get_future().share());
        } catch (...) {
            Log::CurrentException("An asynchronous publish's callback");
        }
    }
    asyncPublisher = nullptr;
    // What the publisher handed in goes before the bus may.
    eventItem.reset();
    callback = nullptr;
    // Last, because a waiting destructor may finish as soon as the count drops.
    pending->Remove();
}

} // namespace fennick::events
