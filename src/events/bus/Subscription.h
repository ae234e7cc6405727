#pragma once

#include "engine/core/ListenerMark.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventTable.h"
#include "foundation/guards/Exceptions.h"

#include <cstdint>
#include <functional>
#include <typeindex>

namespace fennick::events {

/// A message type that the bus can carry.
template <class T>
concept BusMessage = std::derived_from<T, IEvent>;

/// A 128-bit identifier, unique to this process run and drawn afresh each time.
struct UniqueId {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static UniqueId New();

    bool operator==(const UniqueId&) const = default;
};

/// Names one subscription on one bus. Only a bus makes them.
class SubscriptionToken {
public:
    const UniqueId& Token() const { return _token; }
    std::type_index EventItemType() const { return _eventItemType; }

private:
    friend class EventBus;

    explicit SubscriptionToken(std::type_index eventItemType)
        : _token(UniqueId::New()), _eventItemType(eventItemType) {}

    UniqueId _token;
    std::type_index _eventItemType;
};

/// One callback for one message type.
class ISubscription {
public:
    virtual ~ISubscription() = default;

    virtual const SubscriptionToken& GetSubscriptionToken() const = 0;

    /// Throws an `ArgumentError` when the message is not of the subscribed type.
    virtual void Publish(IEvent& eventBase) = 0;

private:
    ListenerMark _mark;
};

template <BusMessage TEvent>
class Subscription final : public ISubscription {
public:
    Subscription(std::function<void(TEvent&)> action, SubscriptionToken token)
        : _subscriptionToken(token), _action(std::move(action)) {
        if (!_action) {
            throw foundation::ArgumentNullError("action");
        }
    }

    const SubscriptionToken& GetSubscriptionToken() const override { return _subscriptionToken; }

    void Publish(IEvent& eventBase) override {
        auto* eventItem = dynamic_cast<TEvent*>(&eventBase);
        if (!eventItem) {
            throw ArgumentError("Event Item is not the correct type.");
        }
        _action(*eventItem);
    }

private:
    SubscriptionToken _subscriptionToken;
    std::function<void(TEvent&)> _action;
};

/// What `Subscribe` gives back: the token to unsubscribe with, and a container that the bus leaves empty.
class SubscriptionResult {
public:
    SubscriptionResult(SubscriptionToken token, DisposeContainer container)
        : _token(token), _container(std::move(container)) {}

    const SubscriptionToken& Token() const { return _token; }
    const DisposeContainer& Container() const { return _container; }

private:
    SubscriptionToken _token;
    DisposeContainer _container;
};

} // namespace fennick::events
