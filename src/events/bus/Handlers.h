#pragma once

#include "engine/scene/Component.h"
#include "events/bus/EventBus.h"

#include <typeindex>

// Contracts for handlers and proxies that sit between a bus and its subscribers. The library declares them for
// its users; nothing here implements them but `ComponentProxy`, which is not yet usable.

namespace fennick::events {

enum class HandlerPriority { Lowest = 1, Low = 2, Medium = 3, High = 4, Highest = 5 };

class IProxy {
public:
    virtual ~IProxy() = default;

    virtual const SubscriptionToken& GetSubscription() const = 0;
};

class IHandler {
public:
    virtual ~IHandler() = default;

    virtual std::type_index HandledType() const = 0;
    virtual const SubscriptionToken* GetSubscription() const = 0;
    virtual void SetSubscription(const SubscriptionToken& subscription) = 0;
    virtual HandlerPriority Priority() const = 0;
};

template <BusMessage TEvent>
class IHandlerOf : public IHandler {
public:
    virtual const std::function<void(TEvent&)>& Action() const = 0;
    virtual void Handle(TEvent& eventItem) = 0;
};

class IHandlerCollection {
public:
    virtual ~IHandlerCollection() = default;

    virtual IEventBus& Bus() const = 0;
    virtual void AddHandlers(const std::vector<std::shared_ptr<IHandler>>& handlers) = 0;
    virtual void RemoveSubscription(const SubscriptionToken& token) = 0;
};

template <BusMessage TEvent>
class IHandlerCollectionOf : public IHandlerCollection {
public:
    virtual void Handle(TEvent& eventItem) = 0;
};

/// A proxy to be put on a scene object. Asking it for its subscription throws `std::logic_error`.
class ComponentProxy final : public Component, public IProxy {
public:
    static void Describe(TypeBuilder<ComponentProxy>& type);

    const SubscriptionToken& GetSubscription() const override;
};

} // namespace fennick::events
