#pragma once

#include "events/bus/BusEvents.h"
#include "events/bus/EventBus.h"

#include <functional>

// Shorthands for publishing, subscribing and unsubscribing.

namespace fennick::events {

// These publish a message as an `IEvent`, and so reach the subscribers of `IEvent` only.

inline void Publish(IEvent& eventItem, IEventBus& eventBus) {
    eventBus.Publish<IEvent>(eventItem);
}

inline void PublishAsync(std::shared_ptr<IEvent> eventItem, IEventBus& eventBus) {
    eventBus.PublishAsync<IEvent>(std::move(eventItem));
}

inline void PublishAsync(std::shared_ptr<IEvent> eventItem, IEventBus& eventBus, PublishCallback callback) {
    eventBus.PublishAsync<IEvent>(std::move(eventItem), std::move(callback));
}

inline void Unsubscribe(const SubscriptionToken& token, IEventBus& eventBus) {
    eventBus.Unsubscribe(token);
}

/// Calls `action` for every `CustomEvent`, whatever its key: the key only names the subscription for the reader.
inline SubscriptionResult Subscribe(EventBus& eventBus, std::string_view /*key*/, std::function<void()> action) {
    if (!action) {
        throw foundation::ArgumentNullError("action");
    }
    return eventBus.Subscribe<CustomEvent>([action = std::move(action)](CustomEvent&) { action(); });
}

/// Calls `action` for every `ObjectEvent`, whatever the key.
inline SubscriptionResult Subscribe(EventBus& eventBus, std::string_view /*key*/,
                                    std::function<void(ObjectEvent&)> action) {
    return eventBus.Subscribe<ObjectEvent>(std::move(action));
}

/// Runs `action` on each element in order; a missing sequence is no elements.
template <class Range, class Action>
void Each(const Range* elements, Action&& action) {
    if (!elements) {
        return;
    }
    for (const auto& element : *elements) {
        action(element);
    }
}

} // namespace fennick::events
