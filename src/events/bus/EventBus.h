#pragma once

#include "engine/core/Static.h"
#include "events/bus/EventBusConfiguration.h"
#include "events/bus/Subscription.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace fennick::events {

/// Where the bus's types stand in data's full names.
inline constexpr const char* BusNamespace = "EventSystem.Runtime.Bus";

/// Told when an asynchronous publish has ended, on the worker thread that ran it. The future is ready: `get` gives
/// true, or throws what the delivery threw.
using PublishCallback = std::function<void(std::shared_future<bool> result)>;

/// Delivers messages to the subscribers of exactly the type named at the call: a message published as a
/// `CustomEvent` does not reach the subscribers of `IEvent`, nor the reverse.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <BusMessage TEvent>
    SubscriptionResult Subscribe(std::function<void(TEvent&)> action) {
        if (!action) {
            throw foundation::ArgumentNullError("action");
        }
        return SubscribeType(typeid(TEvent), [&](SubscriptionToken token) -> std::shared_ptr<ISubscription> {
            return std::make_shared<Subscription<TEvent>>(std::move(action), std::move(token));
        });
    }

    virtual void Unsubscribe(const SubscriptionToken& token) = 0;

    /// Calls the subscribers on this thread, in the order they subscribed.
    template <BusMessage TEvent>
    void Publish(TEvent& eventItem) {
        PublishType(typeid(TEvent), eventItem);
    }

    /// Calls the subscribers on a worker thread, which keeps the message alive until it is done.
    template <BusMessage TEvent>
    void PublishAsync(std::shared_ptr<TEvent> eventItem, PublishCallback callback = {}) {
        if (!eventItem) {
            throw foundation::ArgumentNullError("eventItem");
        }
        PublishTypeAsync(typeid(TEvent), std::move(eventItem), std::move(callback));
    }

protected:
    using SubscriptionFactory = std::function<std::shared_ptr<ISubscription>(SubscriptionToken)>;

    virtual SubscriptionResult SubscribeType(std::type_index eventType, const SubscriptionFactory& create) = 0;
    virtual void PublishType(std::type_index eventType, IEvent& eventItem) = 0;
    virtual void PublishTypeAsync(std::type_index eventType, std::shared_ptr<IEvent> eventItem,
                                  PublishCallback callback) = 0;
};

/// Each bus keeps its own subscriptions, under one lock that all buses share. Callbacks run outside that lock, so
/// they may subscribe and unsubscribe; a delivery under way goes to the subscribers it started with.
///
/// A bus waits, as it is destroyed, for its asynchronous publishes to end, callbacks included, so that none of
/// them runs on a bus or on subscribers that are gone. One that destroys its own bus is not waited for. So a subscriber
/// of an asynchronous publish must not wait for the thread that destroys its bus, such as the main thread through the
/// dispatcher while the bus goes there.
class EventBus : public IEventBus {
public:
    /// The configuration must outlive the bus.
    explicit EventBus(const IEventBusConfiguration& configuration = EventBusConfiguration::Default());
    ~EventBus() override;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    void Unsubscribe(const SubscriptionToken& token) override;

protected:
    SubscriptionResult SubscribeType(std::type_index eventType, const SubscriptionFactory& create) override;
    void PublishType(std::type_index eventType, IEvent& eventItem) override;
    void PublishTypeAsync(std::type_index eventType, std::shared_ptr<IEvent> eventItem,
                          PublishCallback callback) override;

private:
    /// Shared by every bus.
    static std::mutex SubscriptionsLock;

    struct Pending;

    void RunAsync(std::type_index eventType, std::shared_ptr<IEvent> eventItem, PublishCallback callback);

    using Subscriptions = std::vector<std::shared_ptr<ISubscription>>;

    const IEventBusConfiguration& _eventBusConfiguration;
    /// Each list is replaced, never changed, so that a delivery can hold on to the one it started with.
    std::map<std::type_index, std::shared_ptr<const Subscriptions>> _subscriptions;

    /// Shared with the workers, which may still be letting go of it as the bus goes.
    std::shared_ptr<Pending> _pending;
};

/// The process's own bus, with the default configuration. It is made on first use, from any thread, and starts
/// afresh with each run of the engine.
class GlobalEventBus final : public EventBus {
public:
    static GlobalEventBus& Instance() { return *_instance; }

    template <BusMessage TEvent>
    static void Publish(TEvent& eventItem) {
        Instance().IEventBus::Publish(eventItem);
    }

private:
    friend class Static<GlobalEventBus>;

    GlobalEventBus() = default;

    static inline Static<GlobalEventBus> _instance;
};

} // namespace fennick::events
